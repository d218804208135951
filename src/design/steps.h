// C++ steps of the data modules, run after the module's content file (if any).
#pragma once

#include "core/layer.h"
#include "defs/modules.h"

namespace rpg::design {

using defs::step_definition;
using defs::step_opcode_definition;
using defs::step_script_definition;

// Design modules that derive tables from their rows. A module's step is defined beside its
// functions and named in the registry once the module has one.
void step_area_checker(Layer& layer);
void step_event_data(Layer& layer);
void step_item_data(Layer& layer);
void step_item_data_ex(Layer& layer);
void step_gene_data(Layer& layer);
void step_skill_data(Layer& layer);
void step_loot_data(Layer& layer);
void step_monster_data(Layer& layer);
void step_npc_data(Layer& layer);
void step_quest_data(Layer& layer);
void step_quest_data_ex(Layer& layer);
void step_maps_data(Layer& layer);
void step_shops_data(Layer& layer);
void step_pet_data(Layer& layer);
void step_tips_data(Layer& layer);
void step_attribute_data(Layer& layer);
void step_guild_data(Layer& layer);
void step_honor_data(Layer& layer);
void step_emigrated_data(Layer& layer);
void step_global_game_data(Layer& layer);
void step_sprider_data(Layer& layer);
void step_options_data(Layer& layer);
void step_bigcontent_data(Layer& layer);
void step_smallsecretary_data(Layer& layer);
void step_activitygift_data(Layer& layer);
void step_giftpacks_data(Layer& layer);
void step_monstermap_data(Layer& layer);
void step_effect_data(Layer& layer);
void step_random_tips(Layer& layer);
void step_rewardex_data(Layer& layer);
void step_rubish_data(Layer& layer);
void step_vip_data(Layer& layer);
void step_anim_order_data(Layer& layer);
void step_headtitile_data(Layer& layer);
void step_special_reborn_item(Layer& layer);
void step_copynotify_data(Layer& layer);
void step_mini_pkg_res_map(Layer& layer);
void step_combinedserver_data(Layer& layer);
void step_ActivityCfgVer(Layer& layer);
void step_video_data(Layer& layer);
void step_bag_data(Layer& layer);
void step_cd_data(Layer& layer);
void step_faction_data(Layer& layer);
void step_chat_data(Layer& layer);
void step_role_data(Layer& layer);
void step_level_data(Layer& layer);
void step_soul_data(Layer& layer);
void step_exchangelist_data(Layer& layer);
void step_dog_data(Layer& layer);
void step_dogex_data(Layer& layer);
void step_maps_block(Layer& layer);
void step_maps_empty(Layer& layer);

}  // namespace rpg::design
