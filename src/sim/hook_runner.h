// The stand-in server's hook runner: every hook the server calls goes through it. It holds the
// hook tables the layer attached, nests hook calls with a depth guard, keeps the entities,
// scenes and item instances removed meanwhile readable until the outermost call returns, and
// then settles the deaths that happened inside.
#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "server/api/hook_tables.h"
#include "server/api/server_host.h"
#include "sim/server_entity.h"
#include "sim/server_scene.h"

namespace rpg::sim {

class SimHookRunner {
 public:
  static constexpr int kMaxDepth = 64;

  // `settle_death` settles one death once the outermost scope ends (it may cause more);
  // `settled` runs after the last one, before the removed objects go.
  SimHookRunner(server::ServerHost& host, std::function<void(server::EntityId)> settle_death,
                std::function<void()> settled);
  SimHookRunner(const SimHookRunner&) = delete;
  SimHookRunner& operator=(const SimHookRunner&) = delete;

  void attach(const server::HookTables* tables) { tables_ = tables; }
  // The hook tables the layer attached (null: none).
  const server::HookTables* tables() const { return tables_; }
  int depth() const { return depth_; }

  // Marks a host operation that removes or moves entities: removed objects stay readable and
  // deaths are settled only when the outermost scope ends.
  class Scope {
   public:
    explicit Scope(SimHookRunner& r) : r_(r), ok_(++r.depth_ <= kMaxDepth) {
      if (!ok_) r_.refuse_nesting();
    }
    ~Scope() {
      if (--r_.depth_ == 0) r_.settle();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    bool ok() const { return ok_; }

   private:
    SimHookRunner& r_;
    bool ok_;
  };

  // The time spent in the layer's code, for the benchmarks that print the layer's share apart
  // from the stand-in's; off unless switched on (then it costs two clock reads per entry into
  // the layer). Host calls the layer makes while it runs count as the layer's.
  void clock_layer(bool on) {
    clocking_ = on;
    layer_ns_ = 0;
  }
  int64_t layer_ns() const { return layer_ns_; }
  // Marks a stretch of the layer's code (a hook, or a formula a host step calls): the
  // outermost one is timed when the clock is on.
  class InLayer {
   public:
    explicit InLayer(SimHookRunner& r, bool layer = true) : r_(r), on_(layer && r.clocking_) {
      if (on_ && r_.in_layer_++ == 0) t0_ = std::chrono::steady_clock::now();
    }
    ~InLayer() {
      if (on_ && --r_.in_layer_ == 0)
        r_.layer_ns_ += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t0_).count();
    }
    InLayer(const InLayer&) = delete;
    InLayer& operator=(const InLayer&) = delete;

   private:
    SimHookRunner& r_;
    bool on_;
    std::chrono::steady_clock::time_point t0_{};
  };

  // Hook calls: nested, with the depth guard; nothing without hook tables. The layer's dispatch
  // answers a hook's own fault itself (`server::call`); anything that still throws out of `f` is
  // logged and counts as having done nothing, and a hook whose code was asked for then answers
  // `Script`, never `Success`; the server goes on. `f` is given the layer's tables.
  template <class F>
  void hook(F&& f) {
    if (!tables_) return;
    Scope scope(*this);
    if (!scope.ok()) return;
    InLayer in(*this);
    try {
      f(*tables_);
    } catch (const std::exception& e) {
      failed(e);
    }
  }
  template <class R, class F>
  R hook_value(R fallback, F&& f) {
    if (!tables_) return fallback;
    Scope scope(*this);
    if (!scope.ok()) return fallback;
    InLayer in(*this);
    try {
      return f(*tables_);
    } catch (const std::exception& e) {
      failed(e);
      return failure(fallback);
    }
  }
  // One hook of one table, `server::call(tables.*table, key, hook, args...)`; its answer is
  // dropped.
  template <class T, class... A>
  void run_hook(T server::HookTables::*table, A&&... args) {
    hook([&](const server::HookTables& t) { server::call(t.*table, std::forward<A>(args)...); });
  }
  // The same keeping the answer; `fallback` when there are no tables or the nesting is refused,
  // and when the hook fails (`Script` where a code was asked for).
  template <class R, class T, class... A>
  R run_hook_value(R fallback, T server::HookTables::*table, A&&... args) {
    return hook_value(fallback, [&](const server::HookTables& t) -> R {
      return server::call(t.*table, std::forward<A>(args)...);
    });
  }
  // Whether the item's `gdItemExtension` entry has that hook.
  template <class Fn>
  bool item_has(server::ItemSid sid, Fn server::ItemHooks::*member) {
    return hook_value(false, [&](const server::HookTables& t) { return server::has_hook(t.gdItemExtension, sid, member); });
  }
  // Whether menu entry `numid` of the NPC page shows (`gdNPCFuncShow`); a test that fails to
  // answer hides the entry.
  bool entry_shown(server::Entity& player, int32_t page, int32_t numid);
  // A skill's `onAttach` / `onDetach` for the entity: the entry under the skill's id, else under
  // its `gdSkills` record's `script` (`skills` is that table, or null), called with that record.
  void run_skill_hook(server::Entity& entity, int32_t skill, const Table* skills,
                      std::function<server::HookResult(server::Entity&, const Table&)> server::SkillHooks::*member);

  // A death to settle when the outermost scope ends (at once when none is open).
  void add_death(server::EntityId victim);
  // Removed objects, readable until the outermost scope ends.
  void keep(std::unique_ptr<SimEntity> entity) { removed_entities_.push_back(std::move(entity)); }
  void keep(std::unique_ptr<SimScene> scene) { closed_scenes_.push_back(std::move(scene)); }
  void keep(std::unique_ptr<SimItem> item) {
    if (item) removed_items_.push_back(std::move(item));
  }
  SimEntity* removed_entity(server::EntityId id) const;
  SimScene* closed_scene(server::InstanceId id) const;
  SimItem* removed_item(server::ItemIid iid) const;
  // The server's teardown: kept objects go in its order (scenes before entities).
  void release_scenes() { closed_scenes_.clear(); }
  void release_entities() {
    removed_entities_.clear();
    removed_items_.clear();
  }

 private:
  void failed(const std::exception& e);
  // A scope opened past kMaxDepth: logged, its call refused.
  void refuse_nesting();
  // The answer of a hook that threw: a code is `Script`, whatever else the caller falls back on.
  template <class R>
  static R failure(R fallback) {
    if constexpr (std::is_same_v<R, Error>) return Error::Script;
    else if constexpr (std::is_same_v<R, std::optional<Error>>) return Error::Script;
    else return fallback;
  }
  void settle();

  server::ServerHost& host_;
  std::function<void(server::EntityId)> settle_death_;
  std::function<void()> settled_;
  const server::HookTables* tables_ = nullptr;
  int depth_ = 0;
  bool settling_ = false;
  bool clocking_ = false;
  int in_layer_ = 0;
  int64_t layer_ns_ = 0;
  std::vector<server::EntityId> pending_deaths_;
  std::vector<std::unique_ptr<SimEntity>> removed_entities_;
  std::vector<std::unique_ptr<SimScene>> closed_scenes_;
  std::vector<std::unique_ptr<SimItem>> removed_items_;
};

}  // namespace rpg::sim
