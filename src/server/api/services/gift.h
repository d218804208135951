// One of the game server's service tables, reached through ServerHost (server/api/services.h).
#pragma once

#include <cstdint>

#include "server/api/types.h"

namespace rpg::server {

// `Gift`: forwarded gift claims.
class GiftTable {
 public:
  virtual ~GiftTable() = default;
  // Claims the player's gift of that index; callers answer the code unchanged.
  virtual Error getPlayerGift(Entity& entity, int32_t gift_index) = 0;
  // Claims the login gift; callers answer the code unchanged.
  virtual Error getNSLoginGift(Entity& entity) = 0;
};

}  // namespace rpg::server
