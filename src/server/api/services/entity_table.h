// One of the game server's service tables, reached through ServerHost (server/api/services.h).
#pragma once

#include <cstdint>

#include "server/api/types.h"

namespace rpg::server {

// The host's `Entity` table (entity services, not the entity object).
class EntityTable {
 public:
  virtual ~EntityTable() = default;
  // Revives the player in that way; callers answer the code unchanged.
  virtual Error revive(Entity& entity, int32_t relive_kind) = 0;
  // True at the level cap.
  virtual bool checkEntityMaxLevel(Entity& entity) const = 0;
};

}  // namespace rpg::server
