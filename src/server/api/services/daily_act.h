// One of the game server's service tables, reached through ServerHost (server/api/services.h).
#pragma once

#include <cstdint>

#include "server/api/types.h"

namespace rpg::server {

// `DailyAct`: daily targets.
class DailyActTable {
 public:
  virtual ~DailyActTable() = default;
  // Finishes the daily target of that index; callers answer the code unchanged.
  virtual Error Finish(Entity& entity, int32_t index) = 0;
  // Claims its reward; callers answer the code unchanged.
  virtual Error GetReward(Entity& entity, int32_t index) = 0;
  // Counts one toward the daily target of that event; repeated calls are harmless.
  virtual void AddTargetCnt(Entity& entity, EventId eid) = 0;
};

}  // namespace rpg::server
