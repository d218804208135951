/*
 * Maps the names by which the native client asks for accessors to functions of one shape: client
 * layer and argument list in, list of answers out. A name goes through find_entry to its row,
 * whose function takes the arguments apart, calls the typed accessor and wraps the result as
 * answers. Most rows use the entry<> template for this; accessors with a path of any length, a
 * text view, a default parameter, a walk to collect or a varying number of answers have a small
 * adapter here instead. The table is constant, so lookups change nothing and need no set-up call.
 */
#include "client/access/entries.h"

#include <optional>

#include "client/access/activity_panel.h"
#include "client/access/activity_records.h"
#include "client/access/activity_state.h"
#include "client/access/anim_order.h"
#include "client/access/anim_paths.h"
#include "client/access/client_config.h"
#include "client/access/chat_builder.h"
#include "client/access/checks.h"
#include "client/access/default_settings.h"
#include "client/access/entry_answers.h"
#include "client/access/func_data.h"
#include "client/access/genes.h"
#include "client/access/gifts.h"
#include "client/access/guilds.h"
#include "client/access/item_special.h"
#include "client/access/items.h"
#include "client/access/maps.h"
#include "client/access/minimap.h"
#include "client/access/monsters.h"
#include "client/access/npc_dynamic.h"
#include "client/access/npc_pages.h"
#include "client/access/npc_talk.h"
#include "client/access/parse_prop.h"
#include "client/access/pets.h"
#include "client/access/quests.h"
#include "client/access/random_texts.h"
#include "client/access/rich_text.h"
#include "client/access/screen_lists.h"
#include "client/access/shops.h"
#include "client/access/skills.h"
#include "client/access/titles.h"
#include "client/access/traffic_record.h"
#include "client/access/vip.h"
#include "client/access/word_filter.h"
#include "client/layout/layout.h"
#include "core/whole.h"

namespace rpg::client {

namespace {

namespace cf = common_fun;

// ---- rows of accessors whose arguments are not yet Values

EntryAnswers layout_data(ClientLayer& layer, const EntryArgs& a) {
  // The first argument goes over on its own and all those after it as one sequence, since
  // get_layout_data takes a run of further values where the other layout accessors are bound
  // through entry<>. The split has to stay at 1: from 0 on, the first argument would turn up again
  // at the head of the sequence.
  return answers(get_layout_data(layer, a[0], a.from(1)));
}

// The layer has no name here because translateMail works from the text alone. It stays in the
// signature because every adapter needs the same shape to stand in kEntries.
EntryAnswers translate_mail(ClientLayer&, const EntryArgs& a) {
  // The type is tested before as_string is called, so nil, a number or a table goes in as an empty
  // text and translateMail still runs. A number is not turned into its digits: 12 goes in as an
  // empty text, "12" as two characters.
  return answers(func_data::translateMail(a[0].is_string() ? a[0].as_string() : std::string_view()));
}

// The readers that take a path of any length after the table's name.
EntryAnswers get_prop(ClientLayer& layer, const EntryArgs& a) {
  // With the arguments ("t", 5, "name"), a[0] is "t" and the path is 5, "name". Taking the path
  // from 0 would make the table's name the first key looked up inside that same table. With the
  // name alone the path is empty, and the adapter passes that on without a check, leaving the
  // answer to parse_prop::get_prop.
  return answers(parse_prop::get_prop(layer, a[0], a.from(1)));
}
// Splits its arguments exactly as the get_prop adapter does, so the same name and path given to
// both rows address the same place. A change to the split in one has to be made in the other as
// well, or a caller that uses the two together would be looking at two different places.
EntryAnswers get_prop_size(ClientLayer& layer, const EntryArgs& a) {
  return answers(parse_prop::get_prop_size(layer, a[0], a.from(1)));
}

// The walk in key order, as one list of {key, value} pairs.
EntryAnswers ordered_pairs(ClientLayer&, const EntryArgs& a) {
  // The pairs go into a new list and not into a table under their own keys, because the order is
  // what the caller asks for: positions 1 to n record the order in which minimap::ordered_pairs
  // gave the pairs. A table holding "b" = 2 and "a" = 1, walked as "a" then "b", becomes {{"a",
  // 1}, {"b", 2}}.
  TableRef walk = TableRef::make();
  for (const auto& [k, v] : minimap::ordered_pairs(a[0])) {
    TableRef pair = TableRef::make();
    // Inside a pair the places are fixed: the key at 1, the value at 2. The native side has only
    // these positions to tell them apart, so swapping them would change the answer's meaning
    // without any error.
    pair->set(1, k);
    pair->set(2, v);
    // The new list has length 0, so the first pair goes to 1; the second then sees length 1 and
    // goes to 2. What is stored is a table and so not nil, whatever key and value it holds. That
    // leaves no gap in the list, and length() stays right for the next turn.
    walk->set(walk->length() + 1, Value(pair));
  }
  // The whole walk is one answer, however many pairs it has. When there are none, the answer is
  // still a table, an empty one, and not an empty list of answers, so the caller gets the same
  // kind of value in both cases.
  return answers(Value(walk));
}

// A chat line by name always goes to the default receiver: a receiver is no value the native
// client can pass.
EntryAnswers build_chat_msg(ClientLayer& layer, const EntryArgs& a) {
  // The six values go over in the order chat type, pid, player name, gender, VIP level, chat text.
  // The seventh parameter is left to its default of nullptr, which selects the default receiver.
  // That parameter is why this row has an adapter: a default argument is not part of a function's
  // type, so a template given the function's address sees a StepReceiver pointer it would have to
  // fill. The mini chat accessor has no such parameter and is bound through entry<>.
  chat_func::cb_build_chat_msg(layer, a[0], a[1], a[2], a[3], a[4], a[5]);
  // The list of answers is empty because the accessor returns nothing: the line reaches the chat
  // view through the steps raised during the call. A caller must not wait for a value here or read
  // the empty list as a failure.
  return {};
}

// ---- rows of accessors that answer a varying number of values

template <EntryAnswers (*F)(ClientLayer&, const Value&, const Value&)>
EntryAnswers listed(ClientLayer& layer, const EntryArgs& a) {
  // F already builds its own EntryAnswers, so the list is passed on as it is and F alone decides
  // how many values it holds. Wrapping it once more with answers() would be wrong for that reason.
  // F is a template parameter and not an argument, so each instance, such as
  // listed<&af::activity_get_boss_map_id>, is a plain function of the shape the table needs. It
  // fits only accessors that take the layer and exactly two Values.
  return F(layer, a[0], a[1]);
}

namespace af = activity_func;

// The text on the left is the name looked up; the C++ name on the right is free to differ, as
// translate_mail does from "translateMail". Renaming a function therefore leaves its text alone,
// and odd spellings such as "get_npc_panelcolse" must stay, since the match is exact.
// "get_prop_merge" and "getProp_merge" are two rows with two accessors. Rows also differ in
// namespace: "g_get_guild_shop_item_count" is not in common_fun, though
// "g_get_guild_shop_item_data" is. A new accessor can be found by name only once it has a row; the
// groups are for readers and play no part in the lookup.
constexpr EntryRow kEntries[] = {
    // layouts
    {"get_layout_data", layout_data},
    {"get_layout_int", entry<&get_layout_int>},
    {"get_layout_float", entry<&get_layout_float>},
    {"get_layout_string", entry<&get_layout_string>},
    {"get_layout_point", entry<&get_layout_point>},
    {"get_layout_size", entry<&get_layout_size>},
    {"get_layout_color", entry<&get_layout_color>},
    {"get_layout_rect", entry<&get_layout_rect>},
    {"get_layout_sprite", entry<&get_layout_sprite>},
    {"get_layout_menu_item_img", entry<&get_layout_menu_item_img>},
    {"get_layout_menu_item_font", entry<&get_layout_menu_item_font>},
    {"get_layout_label", entry<&get_layout_label>},
    {"get_layout_scale_sprite", entry<&get_layout_scale_sprite>},
    {"get_layout_edit_box", entry<&get_layout_edit_box>},
    {"get_layout_menu_item_label_image", entry<&get_layout_menu_item_label_image>},
    {"get_layout_check_box", entry<&get_layout_check_box>},
    {"get_layout_combo_box", entry<&get_layout_combo_box>},
    // configuration, word filter, names, tips and default settings
    {"get_ip", entry<&get_ip>},
    {"g_get_string_permit", entry<&g_get_string_permit>},
    {"cb_get_random_name", entry<&cb_get_random_name>},
    {"g_get_random_tips", entry<&g_get_random_tips>},
    {"g_init_default_setting", entry<&g_init_default_setting>},
    // avatar layer order
    {"g_get_anim_order_data", entry<&g_get_anim_order_data>},
    {"g_is_need_to_fix_weapon", entry<&g_is_need_to_fix_weapon>},
    {"g_get_anim_order_data_fixed", entry<&g_get_anim_order_data_fixed>},
    {"g_get_anim_dynamic_order_fixed", entry<&g_get_anim_dynamic_order_fixed>},
    // traffic recorder and layer data
    {"msgsizerecord", entry<&msgsizerecord>},
    {"saveRecord", entry<&saveRecord>},
    {"get_node_unit_name", entry<&get_node_unit_name>},
    // items
    {"cb_get_item_data", entry<&cf::cb_get_item_data>},
    {"cb_get_item_icon", entry<&cf::cb_get_item_icon>},
    {"cb_get_item_icon_with_count", entry<&cf::cb_get_item_icon_with_count>},
    {"g_get_item_name", entry<&cf::g_get_item_name>},
    {"g_get_item_cate", entry<&cf::g_get_item_cate>},
    {"g_get_item_type", entry<&cf::g_get_item_type>},
    {"g_get_item_skill_id", entry<&cf::g_get_item_skill_id>},
    {"g_get_item_suit_weapon_id", entry<&cf::g_get_item_suit_weapon_id>},
    {"g_get_item_require_level", entry<&cf::g_get_item_require_level>},
    {"g_get_item_require_job", entry<&cf::g_get_item_require_job>},
    {"g_get_item_require_gender", entry<&cf::g_get_item_require_gender>},
    {"g_get_item_data_ex", entry<&cf::g_get_item_data_ex>},
    {"g_get_item_data_str", entry<&cf::g_get_item_data_str>},
    {"g_get_item_mining_flag", entry<&cf::g_get_item_mining_flag>},
    {"g_get_enhance_attribute_size", entry<&cf::g_get_enhance_attribute_size>},
    {"g_get_guan_gong_cloth", entry<&cf::g_get_guan_gong_cloth>},
    {"g_get_city_master_cloth_item_id", entry<&cf::g_get_city_master_cloth_item_id>},
    {"g_get_cheng_ba_tian_xia_equip", entry<&cf::g_get_cheng_ba_tian_xia_equip>},
    {"g_get_default_equip", entry<&cf::g_get_default_equip>},
    {"g_get_guild_fu_li_item", entry<&cf::g_get_guild_fu_li_item>},
    // pets
    {"cb_get_pet_data", entry<&cf::cb_get_pet_data>},
    {"g_get_pet_anim_name", entry<&cf::g_get_pet_anim_name>},
    // monsters
    {"cb_get_monster_data", entry<&cf::cb_get_monster_data>},
    {"g_get_monster_name", entry<&cf::g_get_monster_name>},
    {"g_get_monster_level", entry<&cf::g_get_monster_level>},
    {"g_get_monster_scale", entry<&cf::g_get_monster_scale>},
    {"g_get_monster_reward_id", entry<&cf::g_get_monster_reward_id>},
    {"g_get_monster_plant_flag", entry<&cf::g_get_monster_plant_flag>},
    {"g_get_monster_boss_flag", entry<&cf::g_get_monster_boss_flag>},
    {"g_get_monster_sel_flag", entry<&cf::g_get_monster_sel_flag>},
    {"g_get_monster_skill_effect", entry<&cf::g_get_monster_skill_effect>},
    {"g_get_monster_be_attack_pos", entry<&cf::g_get_monster_be_attack_pos>},
    // skills
    {"cb_get_skill_data", entry<&cf::cb_get_skill_data>},
    {"g_get_skill_name", entry<&cf::g_get_skill_name>},
    {"g_get_skill_need_mana", entry<&cf::g_get_skill_need_mana>},
    {"g_get_skill_cd", entry<&cf::g_get_skill_cd>},
    {"g_get_skill_sound", entry<&cf::g_get_skill_sound>},
    {"g_get_sai_ma_chang_first_skill", entry<&cf::g_get_sai_ma_chang_first_skill>},
    // NPCs
    {"cb_get_npc_data", entry<&cf::cb_get_npc_data>},
    {"cb_get_npc_name", entry<&cf::cb_get_npc_name>},
    {"g_get_npc_function_count", entry<&cf::g_get_npc_function_count>},
    {"g_get_npc_function_caption", entry<&cf::g_get_npc_function_caption>},
    {"g_get_npc_hide_in_world_map_flag", entry<&cf::g_get_npc_hide_in_world_map_flag>},
    {"g_get_portal_npc_flag", entry<&cf::g_get_portal_npc_flag>},
    {"g_get_first_rank_job_test", entry<&cf::g_get_first_rank_job_test>},
    {"g_get_city_master_flag", entry<&cf::g_get_city_master_flag>},
    {"g_get_city_master_cloth", entry<&cf::g_get_city_master_cloth>},
    {"g_get_guild_convoy_npc", entry<&cf::g_get_guild_convoy_npc>},
    // quests and the tracker
    {"cb_get_quest_data", entry<&cf::cb_get_quest_data>},
    {"cb_get_quest_name", entry<&cf::cb_get_quest_name>},
    {"cb_get_quest_desc", entry<&cf::cb_get_quest_desc>},
    {"cb_get_quest_tgt_desc", entry<&cf::cb_get_quest_tgt_desc>},
    {"cb_get_quest_src_npc", entry<&cf::cb_get_quest_src_npc>},
    {"cb_get_quest_tgt_npc", entry<&cf::cb_get_quest_tgt_npc>},
    {"cb_get_quest_tgt_data_y", entry<&cf::cb_get_quest_tgt_data_y>},
    {"g_get_quest_require_level", entry<&cf::g_get_quest_require_level>},
    {"cb_build_task_desc", entry<&cf::cb_build_task_desc>},
    // maps and the scene and hero properties
    {"cb_get_map_data", entry<&cf::cb_get_map_data>},
    {"cb_get_scene_type", entry<&cf::cb_get_scene_type>},
    {"cb_get_scene_name", entry<&cf::cb_get_scene_name>},
    {"cb_get_scene_event_id", entry<&cf::cb_get_scene_event_id>},
    {"g_get_map_mining_flag", entry<&cf::g_get_map_mining_flag>},
    {"g_get_scene_music", entry<&cf::g_get_scene_music>},
    {"g_get_scene_pk_red_flag", entry<&cf::g_get_scene_pk_red_flag>},
    {"g_get_map_hide_in_world_map_flag", entry<&cf::g_get_map_hide_in_world_map_flag>},
    {"g_get_map_peace_area_cnt", entry<&cf::g_get_map_peace_area_cnt>},
    {"g_get_map_peace_area_id", entry<&cf::g_get_map_peace_area_id>},
    {"g_get_map_monster_count", entry<&cf::g_get_map_monster_count>},
    {"g_get_map_monster_data", entry<&cf::g_get_map_monster_data>},
    {"g_get_map_event_monster_count", entry<&cf::g_get_map_event_monster_count>},
    {"g_get_map_event_monster_data", entry<&cf::g_get_map_event_monster_data>},
    {"g_get_map_sai_ma_chang_flag", entry<&cf::g_get_map_sai_ma_chang_flag>},
    {"g_get_map_cheng_ba_tian_xia_flag", entry<&cf::g_get_map_cheng_ba_tian_xia_flag>},
    {"cb_get_scene_prop_key", entry<&cf::cb_get_scene_prop_key>},
    {"cb_get_scene_prop", entry<&cf::cb_get_scene_prop>},
    {"cb_get_entity_prop", entry<&cf::cb_get_entity_prop>},
    // animation paths and the reduced package
    {"g_get_anim_path", entry<&cf::g_get_anim_path>},
    {"g_get_horse_anim_path", entry<&cf::g_get_horse_anim_path>},
    {"g_get_weapon_anim_path", entry<&cf::g_get_weapon_anim_path>},
    {"get_item_anim", entry<&cf::get_item_anim>},
    {"g_get_npc_default_equip", entry<&cf::g_get_npc_default_equip>},
    // shops
    {"g_get_shop_data", entry<&cf::g_get_shop_data>},
    {"g_get_guild_shop_item_count", entry<&g_get_guild_shop_item_count>},
    {"g_get_guild_shop_item_data", entry<&cf::g_get_guild_shop_item_data>},
    {"g_get_shop_item_price_by_sid", entry<&cf::g_get_shop_item_price_by_sid>},
    // rich text, rebirth marks and beast name colours
    {"g_init_rich_string_count", entry<&cf::g_init_rich_string_count>},
    {"g_get_rich_string_data", entry<&cf::g_get_rich_string_data>},
    {"g_get_reborn_str_and_color", entry<&cf::g_get_reborn_str_and_color>},
    {"g_get_dog_name_color", entry<&cf::g_get_dog_name_color>},
    // genes and the game's tunables
    {"g_get_gene_data", entry<&cf::g_get_gene_data>},
    {"g_get_gene_icon", entry<&cf::g_get_gene_icon>},
    {"g_get_global_game_data", entry<&cf::g_get_global_game_data>},
    // gifts
    {"g_get_gift_data", entry<&cf::g_get_gift_data>},
    {"g_get_activity_gift_data", entry<&cf::g_get_activity_gift_data>},
    {"g_get_activation_gift_item_count", entry<&cf::g_get_activation_gift_item_count>},
    {"g_get_activation_gift_item_data", entry<&cf::g_get_activation_gift_item_data>},
    {"g_get_level_sport_gift_data", entry<&cf::g_get_level_sport_gift_data>},
    {"g_get_mount_sport_gift_data", entry<&cf::g_get_mount_sport_gift_data>},
    {"g_get_stone_sport_gift_data", entry<&cf::g_get_stone_sport_gift_data>},
    {"g_activity_gift_count", entry<&cf::g_activity_gift_count>},
    // guild screens
    {"g_get_guild_pray_count", entry<&cf::g_get_guild_pray_count>},
    {"g_get_guild_pray_exp", entry<&cf::g_get_guild_pray_exp>},
    {"g_get_guild_building_guang_huan", entry<&cf::g_get_guild_building_guang_huan>},
    {"g_get_guild_building_guang_huan_float_panel", entry<&cf::g_get_guild_building_guang_huan_float_panel>},
    {"g_get_guild_building_guang_huan_item_count", entry<&cf::g_get_guild_building_guang_huan_item_count>},
    {"g_get_guild_building_shen_shou", entry<&cf::g_get_guild_building_shen_shou>},
    {"g_get_guild_building_data", entry<&cf::g_get_guild_building_data>},
    {"g_get_guild_building_name", entry<&cf::g_get_guild_building_name>},
    {"g_get_guild_building_open_level", entry<&cf::g_get_guild_building_open_level>},
    {"g_get_guild_building_max_level", entry<&cf::g_get_guild_building_max_level>},
    {"g_get_guild_building_level_up_data", entry<&cf::g_get_guild_building_level_up_data>},
    {"g_guild_building_tan_xian_count", entry<&cf::g_guild_building_tan_xian_count>},
    // VIP and cooldowns
    {"g_get_vip_data", entry<&cf::g_get_vip_data>},
    {"g_get_vip_desc", entry<&cf::g_get_vip_desc>},
    {"g_get_clear_cd_cost", entry<&cf::g_get_clear_cd_cost>},
    // head titles
    {"g_get_head_names_data", entry<&cf::g_get_head_names_data>},
    {"g_get_head_names_int_data", entry<&cf::g_get_head_names_int_data>},
    {"g_get_head_names_str_data", entry<&cf::g_get_head_names_str_data>},
    {"g_get_head_names_title", entry<&cf::g_get_head_names_title>},
    {"g_get_head_names_show_title", entry<&cf::g_get_head_names_show_title>},
    {"g_get_head_names_geneid", entry<&cf::g_get_head_names_geneid>},
    {"g_get_head_names_attrstring", entry<&cf::g_get_head_names_attrstring>},
    {"g_get_head_names_add_prop_count", entry<&cf::g_get_head_names_add_prop_count>},
    {"g_get_head_names_count", entry<&cf::g_get_head_names_count>},
    // account names and boss levels
    {"g_check_username", entry<&cf::g_check_username>},
    {"g_get_bosslvl_byname", entry<&cf::g_get_bosslvl_byname>},
    // the minimap feed
    {"getMapList", entry<&minimap::getMapList>},
    {"getMapIconList", entry<&minimap::getMapIconList>},
    {"getMapPortals", entry<&minimap::getMapPortals>},
    {"getNPCList", entry<&minimap::getNPCList>},
    {"ordered_pairs", ordered_pairs},
    // the generic table readers
    {"get_prop", get_prop},
    {"get_prop_by_key", entry<&parse_prop::get_prop_by_key>},
    {"get_sub_prop", entry<&parse_prop::get_sub_prop>},
    {"get_prop_merge", entry<&parse_prop::get_prop_merge>},
    {"get_prop_tips", entry<&parse_prop::get_prop_tips>},
    {"get_prop_pet", entry<&parse_prop::get_prop_pet>},
    {"get_prop_subprop", entry<&parse_prop::get_prop_subprop>},
    {"getProp_merge", entry<&parse_prop::getProp_merge>},
    {"get_prop_ItemInfo", entry<&parse_prop::get_prop_ItemInfo>},
    {"checkExist", entry<&parse_prop::checkExist>},
    {"get_prop_size", get_prop_size},
    {"check_monsterinmap", entry<&parse_prop::check_monsterinmap>},
    {"getProp_GhostMapID", entry<&parse_prop::getProp_GhostMapID>},
    {"getProp_Ghostpos", entry<&parse_prop::getProp_Ghostpos>},
    {"getprop_getnearestPos", entry<&parse_prop::getprop_getnearestPos>},
    {"getProp_MapConnCount", entry<&parse_prop::getProp_MapConnCount>},
    {"getProp_Map", entry<&parse_prop::getProp_Map>},
    {"getProp_NPCfunc", entry<&parse_prop::getProp_NPCfunc>},
    {"getProp_mergefindsrc", entry<&parse_prop::getProp_mergefindsrc>},
    {"getProp_mergefindtgt", entry<&parse_prop::getProp_mergefindtgt>},
    {"get_prop_spider", entry<&parse_prop::get_prop_spider>},
    {"startSetId", entry<&parse_prop::startSetId>},
    // item special lists
    {"ItemCheckCanFastUse", entry<&ItemCheckCanFastUse>},
    {"ItemCheckSpecialReborn", entry<&ItemCheckSpecialReborn>},
    {"ItemCheckRubish", entry<&ItemCheckRubish>},
    {"ItemCheckSpecialUpgrade", entry<&ItemCheckSpecialUpgrade>},
    {"ItemCheckSpecialBatchedUsing", entry<&ItemCheckSpecialBatchedUsing>},
    {"ItemCheckSpecialMerge", entry<&ItemCheckSpecialMerge>},
    {"getitemspecialMergeLength", entry<&getitemspecialMergeLength>},
    {"ItemCheckPetDesc", entry<&ItemCheckPetDesc>},
    {"ItemCheckPetSid", entry<&ItemCheckPetSid>},
    {"checkBaiDa", entry<&checkBaiDa>},
    // pet skills, sprite sheets, sounds and task tips
    {"get_pet_skill", entry<&get_pet_skill>},
    {"get_all_pet_skill", entry<&get_all_pet_skill>},
    {"get_plist_data", entry<&get_plist_data>},
    {"get_plist_cnt", entry<&get_plist_cnt>},
    {"get_plist_file", entry<&get_plist_file>},
    {"get_plist_file_by_index", entry<&get_plist_file_by_index>},
    {"g_get_effect_sound_cnt", entry<&g_get_effect_sound_cnt>},
    {"g_get_music_sound_cnt", entry<&g_get_music_sound_cnt>},
    {"g_get_effect_sound_path", entry<&g_get_effect_sound_path>},
    {"g_get_music_sound_path", entry<&g_get_music_sound_path>},
    {"get_tasktips_color", entry<&get_tasktips_color>},
    {"get_tasktips_fontsize", entry<&get_tasktips_fontsize>},
    // function messages
    {"FuncHandler", entry<&func_data::FuncHandler>},
    {"showIconTips", entry<&func_data::showIconTips>},
    {"translateMail", translate_mail},
    {"getNowMemory", entry<&func_data::getNowMemory>},
    // the activity panel
    {"get_time_activity_data", entry<&af::get_time_activity_data>},
    {"get_time_activity_visible", entry<&af::get_time_activity_visible>},
    {"get_time_activity_visible_cnt", entry<&af::get_time_activity_visible_cnt>},
    {"get_pvp_activity_data", entry<&af::get_pvp_activity_data>},
    {"get_activity_id_by_id_name", entry<&af::get_activity_id_by_id_name>},
    {"get_activity_data", entry<&af::get_activity_data>},
    {"get_boss_data", entry<&af::get_boss_data>},
    {"get_world_boss_data", entry<&af::get_world_boss_data>},
    {"get_activity_name", entry<&af::get_activity_name>},
    {"get_activity_require_level", entry<&af::get_activity_require_level>},
    {"get_activity_data_x", entry<&af::get_activity_data_x>},
    {"get_activity_desc", entry<&af::get_activity_desc>},
    {"get_activity_npc_id", entry<&af::get_activity_npc_id>},
    {"get_activity_reward_desc", entry<&af::get_activity_reward_desc>},
    {"get_activity_reward_id", entry<&af::get_activity_reward_id>},
    {"activity_get_activity_cnt", entry<&af::activity_get_activity_cnt>},
    {"activity_get_activity_id", entry<&af::activity_get_activity_id>},
    {"activity_get_activity_name", entry<&af::activity_get_activity_name>},
    {"activity_get_activity_time", entry<&af::activity_get_activity_time>},
    {"activity_get_activity_reward", entry<&af::activity_get_activity_reward>},
    {"activity_get_activity_level", entry<&af::activity_get_activity_level>},
    {"activity_get_activity_enter_max", entry<&af::activity_get_activity_enter_max>},
    {"activity_get_activity_npc", entry<&af::activity_get_activity_npc>},
    {"activity_get_activity_desc", entry<&af::activity_get_activity_desc>},
    {"activity_get_activity_reward_cnt", entry<&af::activity_get_activity_reward_cnt>},
    {"activity_get_activity_reward_icon", entry<&af::activity_get_activity_reward_icon>},
    {"activity_get_boss_id", entry<&af::activity_get_boss_id>},
    {"activity_get_boss_max_exp", entry<&af::activity_get_boss_max_exp>},
    {"activity_get_boss_map_id", listed<&af::activity_get_boss_map_id>},
    {"activity_get_activity_index", listed<&af::activity_get_activity_index>},
    {"activity_get_boss_pos", entry<&af::activity_get_boss_pos>},
    {"activity_get_activity_type", entry<&af::activity_get_activity_type>},
    {"activity_get_reward_list", entry<&af::activity_get_reward_list>},
    {"activity_build_activity_state", entry<&af::activity_build_activity_state>},
    // activity records and single recharges
    {"activity_get_arena_record", entry<&af::activity_get_arena_record>},
    {"activity_get_treasure_record", entry<&af::activity_get_treasure_record>},
    {"get_single_recharge_table_length", entry<&af::get_single_recharge_table_length>},
    {"get_single_recharge_article_id", entry<&af::get_single_recharge_article_id>},
    {"get_single_recharge_label_data", entry<&af::get_single_recharge_label_data>},
    {"get_single_recharge_label_desc", entry<&af::get_single_recharge_label_desc>},
    {"get_single_recharge_label_property", entry<&af::get_single_recharge_label_property>},
    // NPC talk panels, statues and dynamic texts
    {"npc_talk_handler", entry<&npc_fun::npc_talk_handler>},
    {"get_npc_requestwiddata", entry<&npc_fun::get_npc_requestwiddata>},
    {"get_npc_talkcontent_sub", entry<&npc_fun::get_npc_talkcontent_sub>},
    {"get_npc_talkfuncname_sub", entry<&npc_fun::get_npc_talkfuncname_sub>},
    {"get_npc_talkcontent", entry<&npc_fun::get_npc_talkcontent>},
    {"get_npc_panelcolse", entry<&npc_fun::get_npc_panelcolse>},
    {"itemdurablemoney", entry<&npc_fun::itemdurablemoney>},
    // the chat builder
    {"cb_build_chat_msg", build_chat_msg},
    {"cb_build_mini_chat_msg", entry<&chat_func::cb_build_mini_chat_msg>},
    {"cb_test_chat_send_item", entry<&chat_func::cb_test_chat_send_item>},
    {"cb_convert_top_note_msg", entry<&chat_func::cb_convert_top_note_msg>},
};

}  // namespace

// Gives a view of the whole table in the order written, without copying rows. The length comes
// from the array itself, so a row added above needs no count changed. The table has static
// storage, so the span stays valid for as long as the program runs, and its rows are const to the
// caller.
std::span<const EntryRow> entries() { return kEntries; }

// Compares the name with each row in turn and stops at the first match, so the cost grows with the
// table: a caller that asks for one name often can keep the pointer, which stays valid because the
// row is never moved or freed. Should two rows ever have the same name, the earlier one answers
// and the later one cannot be reached from here.
const EntryRow* find_entry(std::string_view name) {
  // The row is taken by reference because its address is what gets returned. A copy made for each
  // turn of the loop would end with that turn, and the caller would hold a pointer to a row that
  // is gone.
  for (const EntryRow& row : kEntries)
    if (row.name == name) return &row;
  // An unknown name is answered with a null pointer, with no log line and no exception, so the
  // caller has to test the result before it uses the row. A name that differs only in case, such
  // as "Get_ip" for "get_ip", ends here too.
  return nullptr;
}

}  // namespace rpg::client
