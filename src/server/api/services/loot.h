// One of the game server's service tables, reached through ServerHost (server/api/services.h).
#pragma once

#include <cstdint>

#include "server/api/types.h"

namespace rpg::server {

// `Loot`: draws a `gdLoots` table and grants the result.
class LootTable {
 public:
  virtual ~LootTable() = default;
  // Reason `Op_UseItem`, `LootItemBind` (bound grant) or `Op_Mine`; a drop that does not fit is not granted.
  virtual void callReward(Entity& entity, int32_t loot, ReasonCode reason) = 0;
};

}  // namespace rpg::server
