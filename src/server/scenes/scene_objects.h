// The scene object module `data/entitysex_extension_data`: what the hearth and its experience
// spots, the skills' flames and traps and the siege portals do when an entity meets them
// (`gdEntitySEx`, keyed by object static id). Each load replaces the table whole.
#pragma once

#include <cstdint>
#include <vector>

namespace rpg::server {

class ServerLayer;

void step_entitysex_extension_data(ServerLayer& layer);

// The genes a trap gives, for the content check.
std::vector<int64_t> scene_object_genes();

// The monsters the map scripts place or name, and the genes they add, for the content check.
std::vector<int64_t> scene_script_monsters();
std::vector<int64_t> scene_script_genes();

}  // namespace rpg::server
