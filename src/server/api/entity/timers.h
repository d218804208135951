// One facet of `Entity`, the game server's entity as the rules see it (combined in server/api/entity.h).
#pragma once

#include <cstdint>

#include "server/api/types.h"

namespace rpg::server {

// Timers (monsters): count semantics as for scene timers; they end with the monster.
class EntityTimers {
 public:
  virtual ~EntityTimers() = default;

  virtual void addTimerEvent(int32_t timer, int64_t ms, int32_t count = 1) = 0;
};

}  // namespace rpg::server
