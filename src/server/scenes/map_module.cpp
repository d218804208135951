#include "server/scenes/map_module.h"

#include "server/hooks/server_layer.h"
#include "server/scenes/dungeons.h"
#include "server/scenes/instance_frame.h"

namespace rpg::server {

void step_map_extension_data(ServerLayer& layer) {
  register_instance_sides(layer);
  register_race_and_small_instances(layer);
  register_treasure_cave_and_dragon_city(layer);
  register_guard_defence(layer);
  register_boss_phase_dungeons(layer);
  register_twin_bosses_elements_and_temple(layer);
}

}  // namespace rpg::server
