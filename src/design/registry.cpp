/*
 * Holds two constant lists: the table of data modules, and the paths of the design modules the
 * game server loads. A row of the first names a path, says whether a Lua content file runs, and
 * may point to a C++ step that works on the tables. A null step means the content file stands
 * alone; the three definition modules are the reverse, with a step and no content file. Steps such
 * as step_pet_data read their tables from the layer's Env, so the content has to run before them.
 * Callers see both lists as read-only spans.
 */
#include "design/registry.h"

#include "design/steps.h"

namespace rpg::design {

namespace {

// One row per module: its path, whether content/<path>.lua runs first, and its C++ step.
constexpr Module kDataModules[] = {
    // screen layouts
    {"layout/layout", true, nullptr},
    {"layout/layout_activity", true, nullptr},
    {"layout/layout_chat", true, nullptr},
    {"layout/layout_common", true, nullptr},
    {"layout/layout_guide", true, nullptr},
    {"layout/layout_guild", true, nullptr},
    {"layout/layout_loading", true, nullptr},
    {"layout/layout_login", true, nullptr},
    {"layout/layout_main_ui", true, nullptr},
    {"layout/layout_map", true, nullptr},
    {"layout/layout_notification", true, nullptr},
    {"layout/layout_social", true, nullptr},
    {"layout/layout_task", true, nullptr},
    {"layout/layout_team", true, nullptr},
    {"layout/layout_vip", true, nullptr},
    {"layout/layout_design", true, nullptr},
    {"layout/layout_dance", true, nullptr},
    // client configuration and generated frame counts
    {"data-a/gameconf", true, nullptr},
    {"data-a/animframes_data", true, nullptr},
    // id vocabularies
    {"data/definition", false, step_definition},
    {"data/script_definition", false, step_script_definition},
    {"data/opcode_definition", false, step_opcode_definition},
    // design tables, in the order of the client's data list
    {"data/area_checker", true, nullptr},
    {"data/event_data", true, step_event_data},
    {"data/item_data", true, step_item_data},
    {"data/item_data_ex", true, nullptr},
    {"data/gene_data", true, nullptr},
    {"data/skill_data", true, nullptr},
    {"data/loot_data", true, step_loot_data},
    {"data/monster_data", true, nullptr},
    {"data/npc_data", true, nullptr},
    {"data/quest_data", true, nullptr},
    {"data/quest_data_ex", true, nullptr},
    {"data/maps_data", true, step_maps_data},
    {"data/shops_data", true, nullptr},
    {"data/pet_data", true, step_pet_data},
    {"data/tips_data", true, nullptr},
    {"data/attribute_data", true, nullptr},
    {"data/guild_data", true, step_guild_data},
    {"data/honor_data", true, nullptr},
    {"data/emigrated_data", true, nullptr},
    {"data/global_game_data", true, nullptr},
    {"data/sprider_data", true, nullptr},
    {"data/options_data", true, step_options_data},
    {"data/bigcontent_data", true, nullptr},
    {"data/smallsecretary_data", true, nullptr},
    {"data/activitygift_data", true, step_activitygift_data},
    {"data/giftpacks_data", true, step_giftpacks_data},
    {"data/monstermap_data", true, step_monstermap_data},
    {"data/effect_data", true, nullptr},
    {"data/random_tips", true, nullptr},
    {"data/rewardex_data", true, step_rewardex_data},
    {"data/rubish_data", true, nullptr},
    {"data/vip_data", true, step_vip_data},
    {"data/anim_order_data", true, nullptr},
    {"data/headtitile_data", true, nullptr},
    {"data/special_reborn_item", true, nullptr},
    {"data/copynotify_data", true, nullptr},
    {"data/mini_pkg_res_map", true, nullptr},
    {"data/combinedserver_data", true, step_combinedserver_data},
    {"data/ActivityCfgVer", true, nullptr},
    {"data/video_data", true, nullptr},
    // design tables outside the client's data list (read by the game server)
    {"data/bag_data", true, nullptr},
    {"data/cd_data", true, nullptr},
    {"data/faction_data", true, nullptr},
    {"data/chat_data", true, nullptr},
    {"data/role_data", true, nullptr},
    {"data/level_data", true, nullptr},
    {"data/soul_data", true, nullptr},
    {"data/exchangelist_data", true, step_exchangelist_data},
    {"data/dog_data", true, step_dog_data},
    {"data/dogex_data", true, step_dogex_data},
    {"data/maps_block", true, nullptr},
    {"data/maps_empty", true, nullptr},
};

// Paths only: the content flag and the step of a module stay in its kDataModules row, so a path
// added or renamed here needs the same spelling there. These entries are a subset of that table in
// the same relative order. Layouts, client configuration and the definition modules are left out,
// as are tables such as `data/tips_data` and `data/options_data`; having a step does not by itself
// put a module on this list.
constexpr std::string_view kServerDesignModules[] = {
    "data/area_checker", "data/event_data", "data/item_data", "data/item_data_ex",
    "data/gene_data", "data/skill_data", "data/loot_data", "data/monster_data",
    "data/npc_data", "data/quest_data", "data/quest_data_ex", "data/maps_data",
    "data/shops_data", "data/pet_data", "data/attribute_data", "data/guild_data",
    "data/honor_data", "data/emigrated_data", "data/global_game_data", "data/sprider_data",
    "data/activitygift_data", "data/giftpacks_data", "data/monstermap_data",
    "data/rewardex_data", "data/vip_data", "data/headtitile_data", "data/bag_data",
    "data/cd_data", "data/faction_data", "data/chat_data", "data/role_data", "data/level_data",
    "data/soul_data", "data/exchangelist_data", "data/dog_data", "data/dogex_data",
    "data/maps_block", "data/maps_empty",
};

}  // namespace

// The span takes its length from the array, so a new row is picked up with no count to update. The
// array has static storage, which keeps the span valid for the whole run; callers see the rows in
// the order written above.
std::span<const Module> data_modules() { return kDataModules; }

// The elements are views of string literals and may be kept without copying. A caller that needs
// the content flag or the step of a path has to find the row with the same path in data_modules().
std::span<const std::string_view> server_design_modules() { return kServerDesignModules; }

}  // namespace rpg::design
