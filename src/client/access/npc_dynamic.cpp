/*
 * Supplies the live parts of NPC pages. `kDynamic` ties page and NPC ids to function pointers that
 * yield placeholder values for the talk text or the title, raise server requests, or decide
 * whether a choice closes the panel. The public functions find the row with find_dynamic and use a
 * pointer only when the row has it. Values are read from the store afresh at each call, so the
 * requests have to be raised, and their answers stored, before the fill functions can show current
 * numbers; until then they show what is stored or the defaults.
 */
#include "client/access/npc_dynamic.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "client/access/accessor_row.h"
#include "client/access/data_fault.h"
#include "client/access/npc_talk.h"
#include "client/client_layer.h"
#include "client/store/game_module_fun.h"
#include "client/store/hand_off.h"
#include "defs/ids.h"
#include "design/npc/npc_pages.h"
#include "design/tunables/game_tunables.h"

namespace rpg::client::npc_fun {

namespace {

namespace gmf = game_module_fun;
using Values = std::vector<Value>;

constexpr std::string_view kStore = "activity";
// Shown in place of a world text the store does not have, such as the rank holder or the city
// master.
constexpr std::string_view kNothing = "无";

// ---- store reads

Value or_default(const Value& v, const Value& absent) { return v.is_nil() ? absent : v; }

Value world_count(ClientLayer& layer, WorldProp key, int slot) {
  return or_default(world_number(layer, key, slot), Value(0));
}
Value world_name(ClientLayer& layer, WorldProp key) {
  return or_default(world_text(layer, key), Value(kNothing));
}
Value flat(ClientLayer& layer, std::string_view key, const Value& absent) {
  return or_default(gmf::get_data(layer, Value(kStore), Value(key)), absent);
}
Value hero(ClientLayer& layer, std::string_view key) {
  return or_default(gmf::get_data(layer, Value("hero"), Value(key)), Value(0));
}
Value hero_prop(ClientLayer& layer, EntityProp p) { return hero(layer, "prop_" + std::to_string(value_of(p))); }

// The event id of an abbreviation (EID), nil when there is none.
Value event_of(ClientLayer& layer, std::string_view abbr) {
  // Without the `EID` table the answer is nil as well, and callers pass that nil on as the event
  // key of their store reads.
  const TableRef eid = layer.env().table("EID");
  return eid ? eid->get(abbr) : Value();
}
// X or Y of the player's event data ("ex_data_x" / "ex_data_y"), nil when absent.
Value event_data(ClientLayer& layer, const Value& event, std::string_view key) {
  return gmf::get_sub_data(layer, Value(kStore), Value("ex_data_list"), event, Value(key));
}

// The entry count of a dungeon event: entered "/" the event's limit plus the extra entries, each
// count taken by size.
Value entry_count(ClientLayer& layer, std::string_view abbr) {
  const Value e = event_of(layer, abbr);
  auto count = [&](std::string_view key) {
    return gmf::get_sub_data(layer, Value(kStore), Value("instance_list"), e, Value(key));
  };
  const TableRef event = find_record(layer.env(), "gdEventData", e);
  // The limit and the extra entries are added as numbers: with `datax` 2, one extra entry and one
  // entry used, the text is "1/3". An absent count is taken as 0, so the same event with nothing
  // stored reads "0/2".
  const double total = compared_size(field_or(event, "datax", Value(0))) + compared_size(count("instance_enter_allcount"));
  return Value(number_to_text(compared_size(count("instance_enter_count"))) + "/" + number_to_text(total));
}

// ---- requests

void request_world(ClientLayer& layer, WorldProp key, bool text) {
  g_dispatcherEvent(layer, Value("npc_requestdata"),
                    {.source = Value("getdynamictabel"), .target = Value("server"), .value_1 = Value(value_of(key)),
                     .value_2 = Value(text ? 1 : 0)});
}
void request_dungeon_counts(ClientLayer& layer) {
  g_dispatcherEvent(layer, Value("npc_requestinstancedata"),
                    {.source = Value("getdynamictabel"), .target = Value("server")});
}

// ---- the operations

using enum WorldProp;

// Constant values, independent of the store; they fill the first and second placeholder.
Values board_game(ClientLayer&) { return {Value(1), Value(2)}; }

Values arena_rank(ClientLayer& layer) { return {world_name(layer, ysjdc_rank)}; }
void ask_arena_rank(ClientLayer& layer) { request_world(layer, ysjdc_rank, true); }

Values rebirth(ClientLayer& layer) {
  return {hero_prop(layer, EntityProp::attr_reborn), hero_prop(layer, EntityProp::attr_rebornrqeitem)};
}
Values rebirth_page(ClientLayer& layer) {
  // The price is that of the next rebirth, hence r + 1: at 0 rebirths the values are 1000 and
  // 1000000, at 2 they are 3000 and 3000000.
  const double r = compared_size(hero_prop(layer, EntityProp::attr_reborn));
  return {Value((r + 1) * 1000), Value((r + 1) * 1000000)};
}

Values worship(ClientLayer& layer) {
  // The order is the placeholder order of the page: both counts, then the player, then the guild.
  // Swapping two values here swaps them in the shown text.
  return {world_count(layer, mobai_bishi_count, 0), world_count(layer, mobai_bishi_count, 1),
          world_name(layer, city_master_player), world_name(layer, city_master_guild)};
}
void ask_worship(ClientLayer& layer) {
  // The two counts are slots of one world key, so a single number request covers both; the names
  // are separate keys and are asked for as text.
  request_world(layer, mobai_bishi_count, false);
  request_world(layer, city_master_guild, true);
  request_world(layer, city_master_player, true);
}
Values worship_counts(ClientLayer& layer) {
  return {world_count(layer, mobai_bishi_count, 0), world_count(layer, mobai_bishi_count, 1)};
}
void ask_worship_counts(ClientLayer& layer) { request_world(layer, mobai_bishi_count, false); }
Values worship_bounty(ClientLayer& layer) { return {world_count(layer, mobai_money_count, 0)}; }
void ask_worship_bounty(ClientLayer& layer) { request_world(layer, mobai_money_count, false); }

// The demon-slaying formation keeps the player's own count in the event data of event 22.
constexpr int32_t kFormationEvent = 22;
Values formation(ClientLayer& layer) {
  // The second value defaults to a text while its neighbours default to 0; all three are only
  // shown, not computed with.
  return {flat(layer, "zhu_mo_jie_zhen_0", Value(0)), flat(layer, "zhu_mo_jie_zhen_1", Value("未刷新")),
          or_default(event_data(layer, Value(kFormationEvent), "ex_data_x"), Value(0))};
}

Values blessing_points(ClientLayer& layer) {
  return {or_default(event_data(layer, event_of(layer, "qfxzqfz"), "ex_data_x"), Value(0))};
}
Values blessing_rank(ClientLayer& layer) { return {world_name(layer, qfxz_rank)}; }
void ask_blessing_rank(ClientLayer& layer) { request_world(layer, qfxz_rank, true); }
Values contest_winner(ClientLayer& layer) { return {world_name(layer, zszb)}; }
void ask_contest_winner(ClientLayer& layer) { request_world(layer, zszb, true); }

Values blessing_tree(ClientLayer& layer) {
  return {flat(layer, "qi_fu_shu_0", Value(0)), flat(layer, "qi_fu_shu_1", Value(0)),
          flat(layer, "qi_fu_shu_2", Value(0))};
}
Values blessing_tree_rank(ClientLayer& layer) { return {flat(layer, "qi_fu_shu_3", Value(""))}; }

// Page 1294 as a client older than version 9 shows it: a notice to upgrade, and only the
// entry back to page 129 (at position 4; positions 1 to 3 stay empty).
constexpr int32_t kOldClientPage = 1294;
constexpr double kOldClientBelow = 9;

// Whether the client configuration is loaded with a `gameVersion` below 9.
bool old_client(ClientLayer& layer) {
  const TableRef conf = layer.env().table("gameconf");
  // A configuration that is not loaded does not count as old, but a loaded one without
  // `gameVersion` does, because the absent version compares as 0, which is below 9.
  return conf && compared_size(conf->get("gameVersion")) < kOldClientBelow;
}

// Builds a complete page and puts it over the record in the live `gdNPC` table, so nothing of the
// former page 1294 is merged in and later readers of that table get the notice. Each call builds
// the page anew, so repeating it leaves the same content.
void replace_old_client_page(ClientLayer& layer) {
  const TableRef pages = layer.env().table("gdNPC");
  if (!pages) return;
  TableRef page = TableRef::make();
  page->set("id", kOldClientPage);
  page->set("name", "[g(新)]冥魂神殿[y（精英副本）][g（1转35级装备副本）] (X1)");
  page->set("anim", 0);
  page->set("hideInWorldMap", 1);
  page->set("lvl", 20);
  TableRef back = TableRef::make();
  back->set("nfunc", "129");
  back->set("ntype", design::kMenuOpenPage);
  back->set("numid", 4);
  back->set("show", 1);
  TableRef menu = TableRef::make();
  menu->set(4, Value(back));
  // The menu table holds key 4 alone, so a reader that counts from 1 and stops at the first gap
  // would find no entry.
  page->set("nFunction", Value(menu));
  TableRef line = TableRef::make();
  line->set("color", "w");
  line->set("content", "客户端版本太低，无法进入，请升级到9版本");
  TableRef text = TableRef::make();
  text->set(1, Value(line));
  page->set("text", Value(text));
  pages->set(kOldClientPage, Value(page));
}

void ask_dungeon_counts(ClientLayer& layer) { request_dungeon_counts(layer); }
void ask_dungeon_counts_129(ClientLayer& layer) {
  // The swap comes before the request, so page 1294 is already replaced when the server's answer
  // arrives.
  if (old_client(layer)) replace_old_client_page(layer);
  request_dungeon_counts(layer);
}

Values jailer(ClientLayer& layer) {
  const double p = compared_size(hero_prop(layer, EntityProp::attr_pkvalue));
  // Charges start at a value of 100. There p - 99 is 1, giving 10000 money and 0.5 rounded up to 1
  // gold; at 102 it is 3, giving 30000 money and 1.5 rounded up to 2 gold. At 99 or less both are
  // 0.
  const double money = p > 99 ? (p - 99) * 10000 : 0;
  const double gold = p > 99 ? std::ceil((p - 99) * 0.5) : 0;
  const Value e = event_of(layer, "freeclearredname");
  // The remainder is Y minus X of the event data, each taken as 0 when absent: Y 3 and X 1 leave
  // 2. It is not clamped, so an X above Y gives a negative number.
  const double left = compared_size(event_data(layer, e, "ex_data_y")) - compared_size(event_data(layer, e, "ex_data_x"));
  return {Value(money), Value(gold), Value(left)};
}

Values healer(ClientLayer& layer) {
  // Both the rebirths and the level raise the price: 1 rebirth at level 60 costs 40000 + 30000 =
  // 70000.
  const double r = compared_size(hero_prop(layer, EntityProp::attr_reborn));
  const double level = compared_size(hero(layer, "level"));
  return {Value(r * 40000 + level * 500)};
}

// The monster-summoning NPC keeps its panel open for its two summoning choices.
bool summoning_closes(const Value& choice) { return choice != Value(1) && choice != Value(2); }

// ---- the table

struct DynamicEntry {
  std::array<int32_t, 5> ids;  // 0: no further id
  // A null pointer in this or the following members means the row lacks that feature; callers test
  // for it before calling.
  Values (*replaceContent)(ClientLayer&) = nullptr;
  void (*requestData)(ClientLayer&) = nullptr;
  Values (*replaceTitleName)(ClientLayer&) = nullptr;
  // Gets the menu choice and answers true when the panel is to close; without it the panel closes
  // on any choice.
  bool (*isclose)(const Value&) = nullptr;
  // A dungeon page: its title shows the entry count of this event (an EID member).
  std::string_view counted = {};
};

// Sets just the page id and the event, leaving all function pointers null; the title then comes
// from entry_count instead of a `replaceTitleName`.
constexpr DynamicEntry dungeon_page(int32_t page, std::string_view event) {
  return {{page}, nullptr, nullptr, nullptr, nullptr, event};
}

// An id belongs in one row only, since the search stops at the first match and a second row for it
// would be ignored. A row takes at most five ids. The order of the dungeon rows is also the order
// counted_dungeon_events answers.
constexpr DynamicEntry kDynamic[] = {
    {{53, 5303, 14301}, board_game},
    {{13111}, arena_rank, ask_arena_rank},
    {{133}, rebirth},
    {{1332}, rebirth_page},
    {{1431}, worship, ask_worship},
    {{1433}, worship_counts, ask_worship_counts},
    {{1434}, worship_bounty, ask_worship_bounty},
    {{178}, formation},
    {{1793}, blessing_points},
    {{1794}, blessing_rank, ask_blessing_rank},
    {{1313}, contest_winner, ask_contest_winner},
    {{184}, blessing_tree},
    {{1842}, blessing_tree_rank},
    {{126, 127}, nullptr, ask_dungeon_counts},
    {{129}, nullptr, ask_dungeon_counts_129},
    dungeon_page(1261, "jwxg"),
    dungeon_page(1262, "gzlm"),
    dungeon_page(1263, "mymy"),
    dungeon_page(1264, "ygkd"),
    dungeon_page(1265, "hscbd"),
    dungeon_page(1271, "embhs"),
    dungeon_page(1272, "ymsm"),
    dungeon_page(1273, "hjhd"),
    dungeon_page(1274, "mjfy"),
    dungeon_page(1275, "syjj"),
    dungeon_page(1291, "bwlb"),
    dungeon_page(1292, "tdxm"),
    dungeon_page(1293, "sdmy"),
    dungeon_page(1294, "mhsd"),
    {{153}, nullptr, nullptr, jailer},
    {{101, 114, 162, 215}, nullptr, nullptr, healer},
    {{3271}, nullptr, nullptr, nullptr, summoning_closes},
};

bool has_title(const DynamicEntry& e) { return e.replaceTitleName || !e.counted.empty(); }
Values title_values(ClientLayer& layer, const DynamicEntry& e) {
  // Call this only after has_title: for a row with neither an event nor a `replaceTitleName` it
  // would call a null pointer. An event takes precedence over the function and gives exactly one
  // value.
  return e.counted.empty() ? e.replaceTitleName(layer) : Values{entry_count(layer, e.counted)};
}

// The entry of an id as passed (a text "1431" finds none).
const DynamicEntry* find_dynamic(const Value& id) {
  if (!id.is_number()) return nullptr;
  // Rows with fewer than five ids are padded with zeros, which the `n != 0` test passes over.
  // Without it an id of 0, which get_npc_talkcontent uses for an absent id, would match the
  // padding of the first row.
  for (const DynamicEntry& e : kDynamic)
    for (int32_t n : e.ids)
      if (n != 0 && id == Value(n)) return &e;
  return nullptr;
}

Value filled(const Value& text, const Values& values) {
  // Lets a nil or numeric text through untouched, as the placeholder filling works on strings.
  if (!text.is_string()) return text;
  return Value(design::fill_page_placeholders(text.as_string(), values));
}

}  // namespace

std::vector<Value> replace_content(ClientLayer& layer, const Value& npc_id) {
  const DynamicEntry* e = find_dynamic(npc_id);
  return e && e->replaceContent ? e->replaceContent(layer) : Values{};
}
std::vector<Value> replace_title_name(ClientLayer& layer, const Value& page_id) {
  const DynamicEntry* e = find_dynamic(page_id);
  return e && has_title(*e) ? title_values(layer, *e) : Values{};
}

std::vector<std::string_view> counted_dungeon_events() {
  // The views point into the constant table's string literals, so they stay valid after the vector
  // is gone.
  std::vector<std::string_view> out;
  for (const DynamicEntry& e : kDynamic)
    if (!e.counted.empty()) out.push_back(e.counted);
  return out;
}

void get_npc_requestwiddata(ClientLayer& layer, const Value& npc_id) {
  const DynamicEntry* e = find_dynamic(npc_id);
  // Leaving before the log line means that ids with nothing to request leave no trace in the log.
  if (!e || !e->requestData) return;
  layer.host().log_info(to_display(npc_id));
  e->requestData(layer);
}

Value get_npc_talkcontent_sub(ClientLayer& layer, const Value& npc_id, const Value& text) {
  const DynamicEntry* e = find_dynamic(npc_id);
  if (!e || !e->replaceContent) return text;
  return filled(text, e->replaceContent(layer));
}

Value get_npc_talkfuncname_sub(ClientLayer& layer, const Value& page_id, const Value& caption) {
  // This has to come before the table lookup: 1294 also has a dungeon row, which would otherwise
  // fill the notice page's title with an entry count.
  if (page_id == Value(kOldClientPage) && old_client(layer)) return caption == Value("0") ? Value("") : caption;
  const DynamicEntry* e = find_dynamic(page_id);
  if (!e || !has_title(*e)) return caption;
  return filled(caption, title_values(layer, *e));
}

Value get_npc_talkcontent(ClientLayer& layer, const Value& npc_id) {
  const Value id = npc_id.is_nil() ? Value(0) : npc_id;
  // The values are computed here just to log how many there are, 4 for id 1431; the lines are
  // returned with their placeholders still in them, and get_npc_talkcontent_sub fills one text at
  // a time.
  if (const DynamicEntry* e = find_dynamic(id); e && e->replaceContent)
    layer.host().log_info(number_to_text(static_cast<double>(e->replaceContent(layer).size())));
  return field_or(find_record(layer.env(), "gdNPC", id), "text", "");
}

bool get_npc_panelcolse(ClientLayer& layer, const Value& npc_id, const Value& choice) {
  // Logged ahead of the lookup, so ids without a row are logged too.
  layer.host().log_info(to_display(npc_id) + "\t" + to_display(choice));
  const DynamicEntry* e = find_dynamic(npc_id);
  return e && e->isclose ? e->isclose(choice) : true;
}

double itemdurablemoney(ClientLayer& layer, const Value& item_id, const Value& durability) {
  // The type check guards the as_number calls below; a numeric text is refused here, not
  // converted.
  if (!item_id.is_number() || !durability.is_number()) return 0;
  return read_or_miss(layer.host(), "itemdurablemoney", 0.0, [&] {
    return design::gdGame::getItemRepairMoney(layer.env(), item_id.as_number(), durability.as_number());
  });
}

}  // namespace rpg::client::npc_fun
