// The siege war's map scripts (the siege city `sc`, the siege palace `gczshg` with its
// occupation check, kill counting and settlement, the secret passage `scmd` and the city palace
// `shg`), the chariot member of the host's `Scene` table, and the main city `tc`.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "server/api/types.h"
#include "table/table.h"

namespace rpg::server {

class ServerLayer;
class Scene;
class Entity;

// What the map scripts read of a portal handed to `onTeleport`: its target map and cell and its
// tag (0 without one).
struct PortalTarget {
  MapId map = 0;
  double x = 0, y = 0;
  int64_t tag = 0;
};
// The portal's target, or nothing when its target map or tag is not a whole number (logged as an
// error; the hook then sets the player off the portal with `refuse_portal`).
std::optional<PortalTarget> portal_target(ServerLayer& layer, const Table& portal);
// A refused portal user is moved off the portal onto the default cell of the scene's map
// (`defaultx`, `defaulty` of its record), so that he is not caught on it; answers `refusal`.
Error refuse_portal(ServerLayer& layer, Scene& scene, Entity& player, Error refusal);

// The monsters the siege scenes place (walls, towers, chariots, guards, the commander), for the
// content check.
std::vector<int64_t> siege_scene_monsters();

// True while the siege event `gcz` runs.
bool siege_active(ServerLayer& layer);

// The siege scenes' entries and the chariot.
void register_siege_scenes(ServerLayer& layer);
// The siege palace's close: the holder becomes city master, the applications for the next siege.
void settle_siege(ServerLayer& layer);
// The main city's pools, tagged portals and roaming-boss count.
void register_main_city(ServerLayer& layer);

}  // namespace rpg::server
