#include "server/scenes/map_module.h"

#include "server/hooks/server_layer.h"
#include "server/scenes/instance_frame.h"
#include "server/scenes/pvp_scenes.h"

namespace rpg::server {

void step_map_extension_data(ServerLayer& layer) {
  register_instance_sides(layer);
  register_race_and_small_instances(layer);
  register_flag_fight(layer);
  register_hunt_layers(layer);
  register_battlefield(layer);
  register_last_man_standing(layer);
  register_arena(layer);
}

std::vector<int64_t> pvp_scene_monsters() {
  return {kGuildFlag, kHuntBoss, kFieldFlag, kFieldBoss, kFieldGuard, kArenaFighter, kArenaKing};
}

}  // namespace rpg::server
