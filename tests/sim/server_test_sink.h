// Test support for the stand-in server: a hook sink whose hooks a test sets as lambdas, and
// which writes a line for every hook call, so a test can see which hooks ran in which order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "server/api/hook_sink.h"
#include "server/api/scene.h"
#include "sim/server.h"
#include "table/text.h"

namespace rpg::test {

// The overrides, apart from item_hooks, add their line to `calls` before they run the matching
// function, so a hook that sets off another hook is listed ahead of it. A test fills in the
// functions it needs; an unset one leaves a void hook doing nothing more than its line, and the
// others return a fixed default.
class ScriptSink : public server::HookSink {
 public:
  using SceneFn = std::function<void(server::Scene&)>;
  using SceneEntityFn = std::function<void(server::Scene&, server::Entity&)>;
  using EntityFn = std::function<void(server::Entity&)>;

  // Lines in call order: the hook's name, one space and a decimal id, such as "onTimerEvent 3".
  // The sink itself does not clear the list, so counts run over the whole test.
  std::vector<std::string> calls;

  SceneFn on_load, on_close;
  std::function<void(server::Scene&, int32_t)> on_timer;
  SceneEntityFn on_enter, on_leave, on_die;
  std::function<bool(server::Scene&, server::Entity&)> on_reward;
  // One signature, two meanings of the int32_t: the timer id for on_monster_timer, the gene id for
  // the other three.
  std::function<void(server::Entity&, int32_t)> on_monster_timer, on_attach, on_detach, on_update;
  EntityFn on_monster_die, on_object_load;
  std::function<bool(server::EventId, const Table&)> on_start;
  std::function<server::ErrorCode(server::Entity&, int32_t, std::string_view)> on_chat;
  std::function<server::ErrorCode(server::Entity&, int32_t)> on_func;
  // Item hooks, the same for every item id; a hook is present when its function is set.
  std::function<server::ErrorCode(server::Entity&, server::ItemSid, double rid, int64_t count)> on_use;
  std::function<void(server::Entity&, server::ItemInstance&)> on_used;
  std::function<server::ErrorCode(server::Scene&, int32_t skill)> on_skill_allow;

  void map_onLoad(server::Scene& s) override {
    log("onLoad", s.getID());
    if (on_load) on_load(s);
  }
  void map_onTimerEvent(server::Scene& s, int32_t timer) override {
    // Logs the timer id, not the scene, so equal ids armed in two scenes give equal lines.
    log("onTimerEvent", timer);
    if (on_timer) on_timer(s, timer);
  }
  void map_onEntityEnter(server::Scene& s, server::Entity& e) override {
    log("onEntityEnter", e.getID());
    if (on_enter) on_enter(s, e);
  }
  void map_onEntityLeave(server::Scene& s, server::Entity& e) override {
    log("onEntityLeave", e.getID());
    if (on_leave) on_leave(s, e);
  }
  void map_onEntityDie(server::Scene& s, server::Entity& e) override {
    log("onEntityDie", e.getID());
    if (on_die) on_die(s, e);
  }
  bool map_onEntityReward(server::Scene& s, server::Entity& e) override {
    log("onEntityReward", e.getID());
    // Unset means false here, while event_onStart below defaults to true.
    return on_reward ? on_reward(s, e) : false;
  }
  void map_onSceneClose(server::Scene& s) override {
    log("onSceneClose", s.getID());
    if (on_close) on_close(s);
  }
  void monster_onTimerEvent(server::Entity& m, int32_t timer) override {
    // The "monster." in front keeps these lines out of count("onTimerEvent 3"), which compares
    // from the start of the line.
    log("monster.onTimerEvent", timer);
    if (on_monster_timer) on_monster_timer(m, timer);
  }
  void monster_onMonsterDie(server::Entity& m) override {
    log("onMonsterDie", m.getID());
    if (on_monster_die) on_monster_die(m);
  }
  void monster_onEntityReward(server::Scene&, server::Entity& m) override { log("monster.onEntityReward", m.getID()); }
  void monster_onUpdate(server::Entity& m) override { log("monster.onUpdate", m.getID()); }
  server::ErrorCode map_isskillallow(server::Scene& s, int32_t skill) override {
    log("isskillallow", skill);
    return on_skill_allow ? on_skill_allow(s, skill) : server::kSuccess;
  }
  void Scene_gcz_add_chariot(server::Scene&, server::Entity&, int32_t level) override {
    log("gcz_add_chariot", level);
  }
  void object_onLoad(server::Entity& o) override {
    log("object.onLoad", o.getID());
    if (on_object_load) on_object_load(o);
  }
  // The id logged is that of the second entity, not of the object, which is left unnamed.
  void object_onUpdate(server::Entity&, server::Entity& v) override { log("object.onUpdate", v.getID()); }
  void gene_onAttach(server::Entity& e, int32_t gene) override {
    log("onAttach", gene);
    if (on_attach) on_attach(e, gene);
  }
  void gene_onDetach(server::Entity& e, int32_t gene) override {
    log("onDetach", gene);
    if (on_detach) on_detach(e, gene);
  }
  void gene_onUpdate(server::Entity& e, int32_t gene) override {
    // The gene hook has the bare name "onUpdate"; the monster and object hooks carry a prefix, so
    // the three can be counted apart.
    log("onUpdate", gene);
    if (on_update) on_update(e, gene);
  }
  bool event_onStart(server::EventId eid, const Table& run) override {
    log("onStart", eid);
    return on_start ? on_start(eid, run) : true;
  }
  void event_onStop(server::EventId eid, const Table*) override { log("onStop", eid); }
  server::ErrorCode chatIsAllowed(server::Entity& e, int32_t channel, std::string_view text, const Value&) override {
    log("chatIsAllowed", channel);
    return on_chat ? on_chat(e, channel, text) : server::kSuccess;
  }
  server::ErrorCode func_ClientResponse(server::Entity& e, int32_t func, const Value&, const Value&,
                                        const Value&) override {
    log("ClientResponse", func);
    return on_func ? on_func(e, func) : server::kSuccess;
  }
  // Worked out afresh at each call from the functions set at that moment. The query adds no line
  // to `calls`.
  server::ItemHookSet item_hooks(server::ItemSid) const override {
    server::ItemHookSet set;
    set.onUse = static_cast<bool>(on_use);
    set.onUsed = static_cast<bool>(on_used);
    return set;
  }
  server::ErrorCode item_onUse(server::Entity& e, server::ItemSid sid, double rid, int64_t count) override {
    log("onUse", sid);
    return on_use ? on_use(e, sid, rid, count) : server::kSuccess;
  }
  void item_onUsed(server::Entity& e, server::ItemInstance& item) override {
    log("onUsed", item.getSID());
    if (on_used) on_used(e, item);
  }

  // Calls whose line starts with `prefix` ("onTimerEvent 3" for a timer id).
  int count(std::string_view prefix) const {
    int n = 0;
    // rfind with position 0 can match only at the start, so this is a starts-with test.
    // "onTimerEvent 1" therefore also counts "onTimerEvent 10", and an empty prefix counts every
    // line.
    for (const auto& c : calls)
      if (c.rfind(prefix, 0) == 0) ++n;
    return n;
  }

 private:
  void log(const char* hook, int64_t id) { calls.push_back(std::string(hook) + " " + std::to_string(id)); }
};

// A stand-in server with a sink attached and, optionally, design tables given as table text.
struct ServerFixture {
  explicit ServerFixture(std::string_view tables = {}) {
    // The tables are run into env before the server is given its address. With no text, env stays
    // as constructed.
    if (!tables.empty()) run_text(tables, "fixture", env);
    server.set_layer_env(&env);
    server.set_hook_sink(&sink);
    server.set_map_spawns(false);
  }
  // The server is handed the addresses of env and sink. Members are destroyed in reverse order, so
  // with the server declared last it goes first, while both are still alive; keep this order.
  Env env;
  ScriptSink sink;
  sim::Server server;
};

}  // namespace rpg::test
