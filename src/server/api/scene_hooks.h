// Hook entries of the map scripts and the world events.
#pragma once

#include <cstdint>
#include <functional>

#include "server/api/fwd.h"
#include "server/api/hook_table.h"
#include "table/table.h"

namespace rpg::server {

// `gdMapExtension` entry: the map script of a map id, shared by every instance of that map
// (and by several map ids where they register one object).
struct MapHooks {
  // The instance has been created, before anybody enters.
  std::function<HookResult(Scene& scene)> onLoad;
  // Scene timers by timer id, called with the instance each time that timer runs out.
  HookMap<std::function<HookResult(Scene& scene)>> onTimerEvent;
  // A player or monster comes into / leaves the instance; an entity died in it.
  std::function<HookResult(Scene& scene, Entity& entity)> onEntityEnter;
  std::function<HookResult(Scene& scene, Entity& entity)> onEntityLeave;
  std::function<HookResult(Scene& scene, Entity& entity)> onEntityDie;
  // A killed monster's reward is due: true when the hook paid the experience itself.
  std::function<bool(Scene& scene, Entity& monster)> onEntityReward;
  // A dead player revives at a safe place (the scene data is the server's; no map reads it).
  std::function<HookResult(Entity& player, Scene& scene, const Value& scene_data)> onSafeRevive;
  // A player steps onto a portal (the map record's portal entry: id, srcx, srcy, tgtx, tgty,
  // tag); `Success` once the hook moved the player, another code is reported to him.
  std::function<HookResult(Scene& scene, Entity& player, const Table& portal)> onTeleport;
  // A skill use in an instance with `prop_scene_skill_limit` set: `Success` allows it,
  // `Combat_InvalidSkill` refuses it.
  std::function<HookResult(int32_t skill_id)> isskillallow;
  // The instance ends; it still holds its players, properties and strings meanwhile.
  std::function<HookResult(Scene& scene)> onSceneClose;
};

// The members the rules add to the host's `Scene` table, called by the host.
struct SceneTableHooks {
  // `Scene_gcz_add_chariot`: the server gives the player a siege chariot of that level in the
  // instance.
  LoneHook<std::function<HookResult(Scene& scene, Entity& player, int32_t level)>> gcz_add_chariot{
      "Scene.gcz_add_chariot"};
};

// `gdEventExtension` entry, keyed by event id.
struct EventHooks {
  // A run begins (`run`: its `starttime` and `otherdata`): true makes the run active.
  std::function<bool(EventId event_id, const Table& run)> onStart;
  // The run's time is over (called whatever onStart answered); nobody reads the answer. `run`
  // may be null.
  std::function<HookResult(EventId event_id, const Table* run)> onStop;
};

}  // namespace rpg::server
