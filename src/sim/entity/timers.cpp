// Stand-in entities: a monster's own timers.
#include "sim/server.h"
#include "sim/server_services.h"

namespace rpg::sim {

void SimEntity::addTimerEvent(int32_t timer, int64_t ms, int32_t count) {
  if (removed_) return;
  server_.arm_timer(timers_, timer, ms, count, 0, id_);
}

}  // namespace rpg::sim
