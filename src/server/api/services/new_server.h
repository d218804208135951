// One of the game server's service tables, reached through ServerHost (server/api/services.h).
#pragma once

#include <cstdint>

#include "server/api/types.h"

namespace rpg::server {

// `gNewServer`.
class NewServerTable {
 public:
  virtual ~NewServerTable() = default;
  // The new-server reward for the first city master.
  virtual void rewardBest(int32_t which) = 0;
};

}  // namespace rpg::server
