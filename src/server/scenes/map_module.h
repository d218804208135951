// The map-script rule module: registers the map scripts into `gdMapExtension` (a later
// registration of a map id replaces the earlier one; ids that share a script share one entry).
#pragma once

namespace rpg::server {

class ServerLayer;

void step_map_extension_data(ServerLayer& layer);

}  // namespace rpg::server
