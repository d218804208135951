// One of the game server's service tables, reached through ServerHost (server/api/services.h).
#pragma once

#include <cstdint>
#include <optional>

#include "server/api/types.h"

namespace rpg::server {

// The host's `Scene` table: scene creation and conveyance. Conveyances take effect at once:
// the leave and enter hooks have run, and `getScene` gives the target instance, when they return.
class SceneTable {
 public:
  virtual ~SceneTable() = default;
  // Instance id of a new scene of that map (its `onLoad` runs inside); nothing for an unknown map.
  // The stop time is only stored; the stop handlers close their scenes.
  virtual std::optional<InstanceId> onCreate(MapId map, std::optional<int64_t> stop_time = std::nullopt) = 0;
  // Into that map (the permanent or earliest running instance) at the map's default cell.
  virtual Error conveyentitytoscene(Entity& entity, MapId map) = 0;
  // Into a new instance of that map; nothing is counted unless `Success`.
  virtual Error conveyentitytoNewInstance(Entity& entity, MapId map) = 0;
  // The caller and the team members standing in the caller's instance into one new instance.
  virtual Error conveyTeamtoNewInstance(Entity& entity, MapId map) = 0;
  // On to the next ice palace layer.
  virtual void conveyentitytoNextScene(Entity& entity, MapId map) = 0;
  // Into that running instance of that map.
  virtual void conveyentitytoSpecificInstance(Entity& entity, MapId map, InstanceId instance) = 0;
  // Next to that NPC.
  virtual void conveyentitytoNPC(Entity& entity, int32_t npc) = 0;
  // To that cell of that map.
  virtual void conveyentitytoAnywhere(Entity& entity, MapId map, double x, double y) = 0;
  // Back to the scene and cell held before entering the current instance (else map 2 at 147, 130).
  virtual void conveyBack(Entity& entity) = 0;
  // To a random free cell of the current map.
  virtual Error conveytoRandomPos(Entity& entity) = 0;
  // To the last safe zone, or to that area of `gdAreaToMap`.
  virtual Error conveytoSafeArea(Entity& entity, std::optional<int32_t> area = std::nullopt) = 0;
};

}  // namespace rpg::server
