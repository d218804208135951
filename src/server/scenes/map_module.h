// The map-script rule module: registers the map scripts into `gdMapExtension` (a later
// registration of a map id replaces the earlier one; ids that share a script share one entry).
#pragma once

#include <cstdint>
#include <vector>

namespace rpg::server {

class ServerLayer;

void step_map_extension_data(ServerLayer& layer);

// The NPCs the map scripts lead players to (each must be placed in some map).
std::vector<int64_t> scene_convey_npcs();

}  // namespace rpg::server
