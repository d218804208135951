/*
 * Holds the fixed table of client modules and hands it out as a read-only view; nothing is loaded
 * or run here. A row ties a module path to its optional content script, its optional C++ step and
 * the start-up list that loads it. Steps wrapped in layer_step and steps named directly sit in the
 * same column, so a reader of the table can treat them alike. In the data list the id vocabularies
 * come before the design tables, so a new row's position matters as well as its fields. Rows
 * marked None belong to no start-up list.
 */
#include "client/startup/client_modules.h"

#include "client/access/activity_panel.h"
#include "client/access/activity_panels.h"
#include "client/access/anim_paths.h"
#include "client/access/anim_order.h"
#include "client/access/traffic_record.h"
#include "client/client_layer.h"
#include "client/startup/script_modules.h"
#include "client/startup/startup.h"
#include "defs/modules.h"
#include "design/activity/activity_patches.h"
#include "design/activity/activity_versions.h"
#include "design/events/activity_gifts.h"
#include "design/events/events.h"
#include "design/pets_guilds/guilds.h"
#include "design/items/items.h"
#include "design/loot/loot.h"
#include "design/maps/map_grids.h"
#include "design/maps/maps.h"
#include "design/pets_guilds/pets.h"
#include "design/rewards/rewards.h"
#include "design/vip/vip.h"

namespace rpg::client {

namespace {

using Row = ClientModule;
using enum StartList;

// One row per module: its path, whether content/<path>.lua runs first, its C++ step and the
// start-up list that loads it.
constexpr Row kClientModules[] = {
    // screen layouts
    {"layout/layout", true, nullptr, {Layout}},
    {"layout/layout_activity", true, nullptr, {Layout}},
    {"layout/layout_chat", true, nullptr, {Layout}},
    {"layout/layout_common", true, nullptr, {Layout}},
    {"layout/layout_guide", true, nullptr, {Layout}},
    {"layout/layout_guild", true, nullptr, {Layout}},
    {"layout/layout_loading", true, nullptr, {Layout}},
    {"layout/layout_login", true, nullptr, {Layout}},
    {"layout/layout_main_ui", true, nullptr, {Layout}},
    {"layout/layout_map", true, nullptr, {Layout}},
    {"layout/layout_notification", true, nullptr, {Layout}},
    {"layout/layout_social", true, nullptr, {Layout}},
    {"layout/layout_task", true, nullptr, {Layout}},
    {"layout/layout_team", true, nullptr, {Layout}},
    {"layout/layout_vip", true, nullptr, {Layout}},
    {"layout/layout_design", true, nullptr, {Layout}},
    {"layout/layout_dance", true, nullptr, {Layout}},
    // client configuration and generated frame counts
    {"data-a/gameconf", true, nullptr, {Config, "game config data"}},
    {"data-a/animframes_data", true, nullptr, {Config, "anim images cnt data"}},
    // the data list: id vocabularies, then the design tables
    {"data/definition", false, Row::layer_step<defs::step_definition>, {Data}},
    {"data/script_definition", false, Row::layer_step<defs::step_script_definition>, {Data}},
    {"data/area_checker", true, nullptr, {Data}},
    {"data/event_data", true, Row::layer_step<design::step_event_data>, {Data}},
    {"data/item_data", true, Row::layer_step<design::step_item_data>, {Data}},
    {"data/item_data_ex", true, nullptr, {Data}},
    {"data/gene_data", true, nullptr, {Data}},
    {"data/skill_data", true, nullptr, {Data}},
    {"data/loot_data", true, Row::layer_step<design::step_loot_data>, {Data}},
    {"data/monster_data", true, nullptr, {Data}},
    {"data/npc_data", true, nullptr, {Data}},
    {"data/quest_data", true, nullptr, {Data}},
    {"data/quest_data_ex", true, nullptr, {Data}},
    {"data/maps_data", true, Row::layer_step<design::step_maps_data>, {Data}},
    {"data/shops_data", true, nullptr, {Data}},
    {"data/pet_data", true, Row::layer_step<design::step_pet_data>, {Data}},
    {"data/tips_data", true, nullptr, {Data}},
    {"data/attribute_data", true, nullptr, {Data}},
    {"data/guild_data", true, Row::layer_step<design::step_guild_data>, {Data}},
    {"data/honor_data", true, nullptr, {Data}},
    {"data/emigrated_data", true, nullptr, {Data}},
    {"data/global_game_data", true, nullptr, {Data}},
    {"data/sprider_data", true, nullptr, {Data}},
    {"data/options_data", true, Row::layer_step<step_options_data>, {Data}},
    {"data/bigcontent_data", true, nullptr, {Data}},
    {"data/smallsecretary_data", true, nullptr, {Data}},
    {"data/activitygift_data", true, Row::layer_step<design::step_activitygift_data>, {Data}},
    {"data/giftpacks_data", true, Row::layer_step<design::step_giftpacks_data>, {Data}},
    {"data/monstermap_data", true, Row::layer_step<design::step_monstermap_data>, {Data}},
    {"data/effect_data", true, nullptr, {Data}},
    {"data/random_tips", true, nullptr, {Data}},
    {"data/rewardex_data", true, Row::layer_step<design::step_rewardex_data>, {Data}},
    {"data/rubish_data", true, nullptr, {Data}},
    {"data/vip_data", true, Row::layer_step<design::step_vip_data>, {Data}},
    {"data/anim_order_data", true, step_anim_order_data, {Data}},
    {"data/headtitile_data", true, nullptr, {Data}},
    {"data/special_reborn_item", true, nullptr, {Data}},
    {"data/copynotify_data", true, nullptr, {Data}},
    {"data/mini_pkg_res_map", true, nullptr, {Data}},
    {"data/combinedserver_data", true, Row::layer_step<step_combinedserver_data>, {Data}},
    {"data/ActivityCfgVer", true, Row::layer_step<design::step_ActivityCfgVer>, {Data}},
    {"data/video_data", true, nullptr, {Data}},
    // the script modules
    {"script/name_data", true, nullptr, {Script}},
    {"script/plist_loader", true, nullptr, {Script}},
    {"script/common_fun", false, common_fun::step_common_fun, {Script}},
    {"script/parse_prop", false, step_parse_prop, {Script}},
    {"script/npc_fun", false, nullptr, {Script}},
    {"script/notification", true, step_notification, {Script}},
    {"script/tasktips", true, nullptr, {Script}},
    {"script/layer_data", false, step_layer_data, {Script}},
    {"script/pet_data_fun", true, nullptr, {Script}},
    {"script/game_module_fun", false, step_game_module_fun, {Script}},
    {"script/guide_fun", false, step_guide_fun, {Script}},
    {"script/tip_fun", false, step_tip_fun, {Script}},
    {"script/event_listener", false, step_event_listener, {Script}},
    {"script/layout_fun", false, nullptr, {Script}},
    {"script/minimap", false, step_minimap, {Script}},
    {"script/activity_func", false, activity_func::step_activity_func, {Script}},
    {"script/chat_func", false, nullptr, {Script}},
    {"script/sound_loader", true, nullptr, {Script}},
    {"script/init_data", true, nullptr, {Script}},
    {"script/filter_data", true, nullptr, {Script}},
    {"script/func_data", false, step_func_data, {Script}},
    {"script/itemspecial_data", true, nullptr, {Script}},
    {"script/__record", true, step___record, {Script}},
    // the start-up module, which the host loads before calling `main_initialize`
    {"script/main", false, step_main, {None}},
    // the activity patches, which the host loads by path after the start-up
    {"data/ActivityCfgPatch", true, Row::layer_step<design::step_ActivityCfgPatch>, {None}},
    // the developer script, run by hand: no start-up list loads it
    {"script/test", true, step_test, {None}},
};

}  // namespace

// The view points into a constant array that lasts as long as the program, so callers may keep it
// and own nothing. Rows come in table order. Check the step for null before calling it: the layout
// rows have content but no step, "script/main" has a step but no content, and "script/npc_fun" has
// neither. Rows marked None are in the view too, so code that walks it to load one list has to
// choose by the row's list, or it would also pick up "script/test" and "data/ActivityCfgPatch".
std::span<const ClientModule> client_modules() { return kClientModules; }

}  // namespace rpg::client
