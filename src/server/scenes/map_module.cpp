/*
 * Runs the registration of every map script in one fixed order and lists the monster and NPC ids
 * those scripts depend on.
 */
#include "server/scenes/map_module.h"

#include "server/hooks/server_layer.h"
#include "server/scenes/activity_maps.h"
#include "server/scenes/dungeons.h"
#include "server/scenes/instance_frame.h"
#include "server/scenes/pvp_scenes.h"
#include "server/scenes/siege_scenes.h"

namespace rpg::server {

void step_map_extension_data(ServerLayer& layer) {
  // Has to run before the dungeon scripts: they extend these entries in place, and adding the same
  // maps afterwards would replace the entries and lose the scripts' hooks.
  register_instance_sides(layer);
  register_race_and_small_instances(layer);
  register_ice_and_star_palaces(layer);
  register_fortress_and_temple(layer);
  register_flame_palace(layer);
  register_flag_fight(layer);
  register_hunt_layers(layer);
  register_battlefield(layer);
  register_last_man_standing(layer);
  register_arena(layer);
  register_treasure_cave_and_dragon_city(layer);
  register_guard_defence(layer);
  register_boss_phase_dungeons(layer);
  register_twin_bosses_elements_and_temple(layer);
  register_siege_scenes(layer);
  register_main_city(layer);
}

std::vector<int64_t> pvp_scene_monsters() {
  return {kGuildFlag, kHuntBoss, kFieldFlag, kFieldBoss, kFieldGuard, kArenaFighter, kArenaKing};
}

std::vector<int64_t> scene_convey_npcs() { return {kIceExitNpc}; }

}  // namespace rpg::server
