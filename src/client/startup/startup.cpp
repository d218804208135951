#include "client/startup/startup.h"

#include <string>

namespace rpg::client {

namespace {

constexpr std::string_view kLayoutList[] = {
    "layout",        "layout_activity", "layout_chat",   "layout_common",       "layout_guide",
    "layout_guild",  "layout_loading",  "layout_login",  "layout_main_ui",      "layout_map",
    "layout_notification", "layout_social", "layout_task", "layout_team",       "layout_vip",
    "layout_design", "layout_dance",
};

constexpr std::string_view kDataList[] = {
    "definition",       "script_definition", "area_checker",        "event_data",
    "item_data",        "item_data_ex",      "gene_data",           "skill_data",
    "loot_data",        "monster_data",      "npc_data",            "quest_data",
    "quest_data_ex",    "maps_data",         "shops_data",          "pet_data",
    "tips_data",        "attribute_data",    "guild_data",          "honor_data",
    "emigrated_data",   "global_game_data",  "sprider_data",        "options_data",
    "bigcontent_data",  "smallsecretary_data", "activitygift_data", "giftpacks_data",
    "monstermap_data",  "effect_data",       "random_tips",         "rewardex_data",
    "rubish_data",      "vip_data",          "anim_order_data",     "headtitile_data",
    "special_reborn_item", "copynotify_data", "mini_pkg_res_map",   "combinedserver_data",
    "ActivityCfgVer",   "video_data",
};

constexpr std::string_view kScriptList[] = {
    "name_data",   "plist_loader",  "common_fun",   "parse_prop",    "npc_fun",
    "notification", "tasktips",     "layer_data",   "pet_data_fun",  "game_module_fun",
    "guide_fun",   "tip_fun",       "event_listener", "layout_fun",  "minimap",
    "activity_func", "chat_func",   "sound_loader", "init_data",     "filter_data",
    "func_data",   "itemspecial_data", "__record",
};

static_assert(std::size(kLayoutList) == 17);
static_assert(std::size(kDataList) == 42);
static_assert(std::size(kScriptList) == 23);

std::string joined(std::string_view a, std::string_view b, std::string_view c = {}) {
  std::string s;
  s.reserve(a.size() + b.size() + c.size());
  s.append(a).append(b).append(c);
  return s;
}

// One pass over a list: load (or reload) each module, then write its line.
void load_list(ClientLayer& layer, std::span<const std::string_view> list, std::string_view prefix,
               std::string_view suffix, bool reload) {
  Host& host = layer.host();
  for (std::string_view name : list) {
    std::string path = joined(prefix, name);
    if (reload) {
      reload_script_data(layer, Value(path));
      host.log_info(joined("Success to reload ", name, suffix));
    } else {
      layer.client().require_module(path);
      host.log_info(joined("Success to load ", name, suffix));
    }
  }
}

}  // namespace

std::span<const std::string_view> layout_list() { return kLayoutList; }
std::span<const std::string_view> data_list() { return kDataList; }
std::span<const std::string_view> script_list() { return kScriptList; }

void step_main(Layer& layer) {
  Env& env = layer.env();
  env.set("gdServer", Value(false));
  env.set("gdQuestLineBegin", TableRef::make());
  TableRef list = TableRef::make();
  for (std::string_view name : kDataList) list->append(Value(name));
  env.set("data_list", list);
}

void main_initialize(ClientLayer& layer) {
  Host& host = layer.host();
  load_list(layer, kLayoutList, "layout/", "<layout>", false);
  layer.client().require_module("data-a/gameconf");
  host.log_info("Success to load game config data");
  layer.client().require_module("data-a/animframes_data");
  host.log_info("Success to load anim images cnt data");
  load_list(layer, kDataList, "data/", "", false);
  load_list(layer, kScriptList, "script/", "<functions>", false);
  host.seed_random(static_cast<uint64_t>(host.unix_time()));
}

void reload_client_data(ClientLayer& layer) {
  load_list(layer, kLayoutList, "layout/", "<layout>", true);
  load_list(layer, kDataList, "data/", "", true);
  load_list(layer, kScriptList, "script/", "<functions>", true);
}

void reload_script_data(ClientLayer& layer, const Value& path) {
  if (!path.is_string()) return;
  layer.client().forget_module(path.as_string());
  layer.client().require_module(path.as_string());
}

}  // namespace rpg::client
