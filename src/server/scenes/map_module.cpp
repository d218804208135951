#include "server/scenes/map_module.h"

#include "server/hooks/server_layer.h"
#include "server/scenes/instance_frame.h"
#include "server/scenes/siege_scenes.h"

namespace rpg::server {

void step_map_extension_data(ServerLayer& layer) {
  register_instance_sides(layer);
  register_race_and_small_instances(layer);
  register_siege_scenes(layer);
  register_main_city(layer);
}

}  // namespace rpg::server
