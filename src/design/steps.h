// C++ steps of the data modules, run after the module's content file (if any).
#pragma once

#include "core/layer.h"
#include "defs/modules.h"

namespace rpg::design {

using defs::step_definition;
using defs::step_opcode_definition;
using defs::step_script_definition;

// Steps of the design modules that derive tables from their rows or check their records at
// load; each is defined beside the module's functions and named on its registry line.
void step_event_data(Layer& layer);
void step_item_data(Layer& layer);
void step_loot_data(Layer& layer);
void step_maps_data(Layer& layer);
void step_pet_data(Layer& layer);
void step_guild_data(Layer& layer);
void step_options_data(Layer& layer);
void step_activitygift_data(Layer& layer);
void step_giftpacks_data(Layer& layer);
void step_monstermap_data(Layer& layer);
void step_rewardex_data(Layer& layer);
void step_vip_data(Layer& layer);
void step_combinedserver_data(Layer& layer);
void step_exchangelist_data(Layer& layer);
void step_dog_data(Layer& layer);
void step_dogex_data(Layer& layer);

}  // namespace rpg::design
