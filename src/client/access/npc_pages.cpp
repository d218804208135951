/*
 * Answers questions about NPCs from two sources: the rows of the global table `gdNPC`, and a few
 * ids fixed here. The table readers share one row lookup and differ in the field they take and the
 * value they answer when it is missing. The statue functions read one constant list in both
 * directions, from id to career and gender and back, and ignore the layer.
 */
#include "client/access/npc_pages.h"

#include "client/access/accessor_row.h"
#include "client/client_layer.h"
#include "design/npc/npc_pages.h"

namespace rpg::client::common_fun {

namespace {

// Misses are reported under the name cb_get_npc_data whichever reader asked, so the log line does
// not tell the callers apart.
TableRef page(ClientLayer& layer, const Value& nid) {
  return accessor_row(layer.env(), layer.host(), "gdNPC", "cb_get_npc_data", "nid", nid);
}

// The statues of the first-ranked players: NPC, career, gender.
struct Statue {
  int64_t npc, job, gender;
};
// Searched by id and by pair, first match first, so ids and pairs must both stay unique.
constexpr Statue kStatues[] = {{144, 1, 1}, {145, 2, 1}, {146, 3, 1}, {186, 1, 2}, {187, 2, 2}, {188, 3, 2}};
constexpr int64_t kCityMasterStatue = 143;
constexpr int64_t kDefaultStatue = 144;
constexpr int64_t kGuildConvoyNpc = 177;

}  // namespace

Value cb_get_npc_data(ClientLayer& layer, const Value& nid) { return Value(page(layer, nid)); }

Value cb_get_npc_name(ClientLayer& layer, const Value& nid) { return field_or(page(layer, nid), "name", ""); }

Value g_get_npc_hide_in_world_map_flag(ClientLayer& layer, const Value& nid) {
  return field_or(page(layer, nid), "hideInWorldMap", 0);
}

Value g_get_npc_function_count(ClientLayer& layer, const Value& nid) {
  const Value menu = field_or(page(layer, nid), "nFunction", Value());
  // A menu with entries 1, 2 and 4 counts 2, though the caption of entry 4 can still be read by
  // its id.
  return Value(menu.is_table() ? menu.as_table().length() : 0);
}

Value g_get_npc_function_caption(ClientLayer& layer, const Value& nid, const Value& func_id) {
  const Value menu = field_or(page(layer, nid), "nFunction", Value());
  const Value* entry = menu.is_table() && !func_id.is_nil() ? menu.as_table().find(func_id) : nullptr;
  return field_or(entry ? entry->table_ptr() : nullptr, "caption", "");
}

Value g_get_portal_npc_flag(ClientLayer& layer, const Value& nid) {
  const Value name = field_or(page(layer, nid), "name", Value());
  return Value(name.is_string() && name.as_string() == design::kPortalNpcName ? 1 : 0);
}

CareerGender g_get_first_rank_job_test(ClientLayer&, const Value& nid) {
  for (const Statue& s : kStatues)
    if (nid == Value(s.npc)) return {Value(s.job), Value(s.gender)};
  return {Value(0), Value(0)};
}

Value g_get_city_master_flag(ClientLayer&, const Value& nid) { return Value(nid == Value(kCityMasterStatue) ? 1 : 0); }

// Career 2 with gender 2 gives 187. Career 4 matches no row and gives 144, the same answer as
// career 1 with gender 1.
Value g_get_city_master_cloth(ClientLayer&, const Value& job, const Value& gender) {
  for (const Statue& s : kStatues)
    if (job == Value(s.job) && gender == Value(s.gender)) return Value(s.npc);
  return Value(kDefaultStatue);
}

Value g_get_guild_convoy_npc(ClientLayer&) { return Value(kGuildConvoyNpc); }

}  // namespace rpg::client::common_fun
