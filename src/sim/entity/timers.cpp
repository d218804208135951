// Stand-in entities: a monster's own timers.
#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

void SimEntity::addTimerEvent(int32_t timer, int64_t ms, int32_t count) {
  if (removed_) return;
  server_.core().arm_timer(timers_, timer, ms, count, 0, id_);
}

}  // namespace rpg::sim
