/*
 * Turns a talk with an NPC into one client action, chosen by id from a constant table. A panel
 * entry raises a UI event; a statue entry looks for a ranked player in the world data mirror and
 * asks the server about that player, or shows a note when no record fits. The mirror is read
 * through world_number, which builds the sub-module name from the record key and uses the slot as
 * the id within it.
 */
#include "client/access/npc_talk.h"

#include <array>
#include <string_view>

#include "client/access/accessor_row.h"
#include "client/api/native_client.h"
#include "client/client_layer.h"
#include "client/store/game_module_fun.h"
#include "client/store/hand_off.h"

namespace rpg::client::npc_fun {

namespace {

namespace gmf = game_module_fun;

constexpr std::string_view kStore = "activity";
constexpr std::string_view kWorldKey = "world_prop";
constexpr int64_t kDebugNote = 0;

struct Statue {
  int career;  // 1 warrior, 2 mage, 3 taoist
  int gender;  // 1 male, 2 female
  std::string_view note;
};

// One entry of `npcFunctions`: a panel, or a statue.
struct NpcFunction {
  int32_t npc;
  std::string_view panel = {};
  Statue statue = {};
};

// An empty panel marks a statue entry. The array size must equal the number of rows: a spare row
// would be zero-filled with npc 0, and a talk without an id, which counts as 0, would match it.
constexpr std::array<NpcFunction, 15> kNpcFunctions = {{
    {53, "EmigratedPanel"},
    {106, "NPCbagPanel"},
    {117, "NPCbagPanel"},
    {164, "NPCbagPanel"},
    {216, "NPCbagPanel"},
    {5301, "NPCbagPanel"},
    {107, "ConvoyBeautyPanel"},
    {178, "SpiderPanel"},
    {1431, "WorshipPanel"},
    {144, {}, {1, 1, "暂无第一男战士。"}},
    {145, {}, {2, 1, "暂无第一男法师。"}},
    {146, {}, {3, 1, "暂无第一男道士。"}},
    {186, {}, {1, 2, "暂无第一女战士。"}},
    {187, {}, {2, 2, "暂无第一女法师。"}},
    {188, {}, {3, 2, "暂无第一女道士。"}},
}};

// The career's first-ranked record and its other-gender record.
struct RankRecords {
  WorldProp first, other;
};
// Careers other than 1 and 2 fall through to the third pair, so a new career needs its own line
// here.
RankRecords rank_records(int career) {
  using enum WorldProp;
  if (career == 1) return {prop_first_zs_data, prop_first_other_zs_data};
  if (career == 2) return {prop_first_fs_data, prop_first_other_fs_data};
  return {prop_first_ds_data, prop_first_other_ds_data};
}

// Sends the player data request for the record's player when it has one of gender g.
bool request_if_matches(ClientLayer& layer, WorldProp record, int gender) {
  const Value gid = world_number(layer, record, 0);
  // Slot 0 is the player's global id in a ranked record, and one that is not above 0 means there
  // is no player to ask for.
  if (compared_size(gid) <= 0) return false;
  if (world_number(layer, record, 3) != Value(gender)) return false;
  g_sendMessage(layer, Value("MsgGetOtherPlayerDataRequest"), gid);
  return true;
}

// The order matters, as the first request sent ends the search. For statue 186 (career 1, gender
// 2), a first-ranked record of gender 1 is refused and the other-gender record is tried; the note
// appears only when both are refused.
void run_statue(ClientLayer& layer, const Statue& s) {
  const RankRecords r = rank_records(s.career);
  if (request_if_matches(layer, r.first, s.gender)) return;
  if (request_if_matches(layer, r.other, s.gender)) return;
  layer.client().addNote(Value(s.note), Value(kDebugNote));
}

}  // namespace

std::string world_int_sub(WorldProp key) { return "world_int_prop_" + std::to_string(value_of(key)); }
std::string world_string_sub(WorldProp key) { return "world_string_prop_" + std::to_string(value_of(key)); }

Value world_number(ClientLayer& layer, WorldProp key, int slot) {
  return gmf::get_sub_data(layer, Value(kStore), Value(world_int_sub(key)), Value(slot), Value(kWorldKey));
}
Value world_text(ClientLayer& layer, WorldProp key) {
  return gmf::get_sub_data(layer, Value(kStore), Value(world_string_sub(key)), Value(0), Value(kWorldKey));
}

void npc_talk_handler(ClientLayer& layer, const Value& npc_id, const Value&) {
  const Value id = npc_id.is_nil() ? Value(0) : npc_id;
  for (const NpcFunction& f : kNpcFunctions) {
    if (id != Value(f.npc)) continue;
    if (!f.panel.empty())
      g_dispatcherEvent(layer, Value("ui_open"),
                        {.source = Value("npc_talk_handler"), .target = Value("GameUI"), .value_1 = Value(f.panel)});
    else
      run_statue(layer, f.statue);
    // One entry runs per talk, so a second row with the same id would have no effect.
    return;
  }
}

}  // namespace rpg::client::npc_fun
