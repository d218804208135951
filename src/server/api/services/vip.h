// One of the game server's service tables, reached through ServerHost (server/api/services.h).
#pragma once

#include "server/api/types.h"

namespace rpg::server {

// `Vip`.
class VipTable {
 public:
  virtual ~VipTable() = default;
  // `Success` when the privilege was spent.
  virtual Error useClearRedName(Entity& entity) = 0;
};

}  // namespace rpg::server
