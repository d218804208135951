// Test support for the stand-in server: a server with a real server layer attached (not loaded,
// so its hook tables hold only what a test registers), design tables given as table text, and a
// log that the hooks a test registers write to, so a test can see which hooks ran in which order.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/api/hook_tables.h"
#include "server/api/scene.h"
#include "server/hooks/server_layer.h"
#include "sim/server.h"
#include "table/text.h"

namespace rpg::test {

// A hook that answers nothing, made from a function that returns nothing.
template <class F>
auto no_answer(F f) {
  return [f = std::move(f)](auto&&... args) {
    f(std::forward<decltype(args)>(args)...);
    return server::HookResult();
  };
}

struct ServerFixture {
  explicit ServerFixture(std::string_view tables = {}) : layer(server) {
    if (!tables.empty()) run_text(tables, "fixture", layer.env());
    server.controls().set_map_spawns(false);
  }

  server::HookTables& hooks() { return layer.hooks(); }

  // Writes "hook id" to the log.
  void log(std::string_view hook, int64_t id) { calls.push_back(std::string(hook) + " " + std::to_string(id)); }
  // Log lines that start with `prefix` ("onTimerEvent 3" for a timer id).
  int count(std::string_view prefix) const {
    int n = 0;
    for (const auto& c : calls)
      if (c.rfind(prefix, 0) == 0) ++n;
    return n;
  }

  // `fn` (scene, timer id) as the map's scene timer hook under each of those timer ids; each run
  // is logged "onTimerEvent <timer>" first.
  void on_map_timers(server::MapId map, std::initializer_list<int32_t> timers,
                     std::function<void(server::Scene&, int32_t)> fn = {}) {
    on_timers(entry(hooks().gdMapExtension, map).onTimerEvent, timers, "onTimerEvent", std::move(fn));
  }
  // The same for a monster's timers, logged "monster.onTimerEvent <timer>".
  void on_monster_timers(int32_t monster, std::initializer_list<int32_t> timers,
                         std::function<void(server::Entity&, int32_t)> fn = {}) {
    on_timers(entry(hooks().gdMonsterExtension, monster).onTimerEvent, timers, "monster.onTimerEvent", std::move(fn));
  }
  template <class Owner>
  void on_timers(server::HookMap<std::function<server::HookResult(Owner&)>>& hooks, std::initializer_list<int32_t> timers,
                 const char* label, std::function<void(Owner&, int32_t)> fn) {
    for (int32_t timer : timers)
      hooks[timer] = [this, timer, label, fn](Owner& owner) {
        log(label, timer);
        if (fn) fn(owner, timer);
        return server::HookResult();
      };
  }

  // The entry under `id`, registered when there is none yet.
  template <class Table>
  typename Table::EntryType& entry(Table& table, int64_t id) {
    if (auto* e = table.edit(id)) return *e;
    return table.add(id);
  }

  sim::Server server;
  server::ServerLayer layer;
  std::vector<std::string> calls;
};

}  // namespace rpg::test
