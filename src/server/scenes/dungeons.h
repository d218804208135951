// The dungeon map scripts that drive their monsters: the treasure cave, the dragon city and the
// rare spawns; the guard defence; the boss-phase dungeons; the twin bosses, the five elements and
// the reborn temple. Each registration completes the entries of the sided maps in place (they
// run after `register_instance_sides`) and adds the others whole.
#pragma once

#include <cstdint>
#include <vector>

namespace rpg::server {

class ServerLayer;

void register_treasure_cave_and_dragon_city(ServerLayer& layer);
void register_guard_defence(ServerLayer& layer);
void register_boss_phase_dungeons(ServerLayer& layer);
void register_twin_bosses_elements_and_temple(ServerLayer& layer);

// The monsters each of these scripts places or names, from its own constant tables, and the
// combo genes of the treasure cave: what the content must hold for them.
std::vector<int64_t> treasure_cave_monsters();
std::vector<int64_t> treasure_cave_genes();
std::vector<int64_t> guard_defence_monsters();
std::vector<int64_t> boss_phase_monsters();
std::vector<int64_t> twin_elements_temple_monsters();

}  // namespace rpg::server
