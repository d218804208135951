// One of the game server's service tables, reached through ServerHost (server/api/services.h).
#pragma once

#include <cstdint>

#include "server/api/types.h"

namespace rpg::server {

// `gdScnMgr`: the scene manager.
class ScnMgr {
 public:
  virtual ~ScnMgr() = default;
  // The earliest created running instance of that map, or nothing.
  virtual Scene* getSceneBySid(MapId map) const = 0;
  // The running instance with that id, or nothing.
  virtual Scene* getScene(InstanceId instance) const = 0;
  // Moves the player into that map at that cell.
  virtual void enterScene(Entity& entity, MapId map, double x, double y) = 0;
};

}  // namespace rpg::server
