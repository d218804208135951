// The siege war's map scripts (the siege city `sc`, the siege palace `gczshg` with its
// occupation check, kill counting and settlement, the secret passage `scmd` and the city palace
// `shg`), the chariot member of the host's `Scene` table, and the main city `tc`.
#pragma once

#include <cstdint>

#include "server/api/types.h"
#include "table/table.h"

namespace rpg::server {

class ServerLayer;
class Scene;

// What the map scripts read of a portal handed to `onTeleport`: its target map and cell and its
// tag (0 without one). A target map id that is not a whole number is a DataError.
struct PortalTarget {
  MapId map = 0;
  double x = 0, y = 0;
  int64_t tag = 0;
};
PortalTarget portal_target(const Table& portal);

// True while the siege event `gcz` runs.
bool siege_active(ServerLayer& layer);

// The siege scenes' entries and the chariot.
void register_siege_scenes(ServerLayer& layer);
// The siege palace's close: the holder becomes city master, the applications for the next siege.
void settle_siege(ServerLayer& layer);
// The main city's pools, tagged portals and roaming-boss count.
void register_main_city(ServerLayer& layer);

}  // namespace rpg::server
