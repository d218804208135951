#include "server/scenes/map_module.h"

#include "server/hooks/server_layer.h"
#include "server/scenes/activity_maps.h"
#include "server/scenes/instance_frame.h"

namespace rpg::server {

void step_map_extension_data(ServerLayer& layer) {
  register_instance_sides(layer);
  register_race_and_small_instances(layer);
  register_ice_and_star_palaces(layer);
  register_fortress_and_temple(layer);
  register_flame_palace(layer);
}

std::vector<int64_t> scene_convey_npcs() { return {kIceExitNpc}; }

}  // namespace rpg::server
