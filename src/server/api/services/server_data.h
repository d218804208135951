// One of the game server's service tables, reached through ServerHost (server/api/services.h).
#pragma once

#include <cstdint>

#include "server/api/types.h"

namespace rpg::server {

// `ServerData`.
class ServerDataTable {
 public:
  virtual ~ServerDataTable() = default;
  // The server's day number since it opened.
  virtual int64_t beginday() const = 0;
};

}  // namespace rpg::server
