// The client's NPC accessors over the NPC pages `gdNPC` (data/npc_data), under the accessor
// family's rules (client/access/entries.h), and the fixed NPCs of the statues, the city master
// and the guild convoy.
#pragma once

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace common_fun {

// `cb_get_npc_data` (nid): the page record, or nil, logged "cb_get_npc_data, unknown nid:" and
// the id.
Value cb_get_npc_data(ClientLayer& layer, const Value& nid);

// Fields through cb_get_npc_data, as stored: `name` ("" when absent), `hideInWorldMap` (0).
Value cb_get_npc_name(ClientLayer& layer, const Value& nid);
Value g_get_npc_hide_in_world_map_flag(ClientLayer& layer, const Value& nid);

// `g_get_npc_function_count` (nid): the length of the menu `nFunction` (positions from 1 to the
// first gap) when it is a table, else 0.
Value g_get_npc_function_count(ClientLayer& layer, const Value& nid);

// `g_get_npc_function_caption` (nid, funcID): the `caption` of menu entry funcID (from 1) as
// stored; "" when the menu, the entry or its caption is missing.
Value g_get_npc_function_caption(ClientLayer& layer, const Value& nid, const Value& func_id);

// `g_get_portal_npc_flag` (nid): 1 when the page's name is exactly "传送石" (the teleport stone),
// else 0.
Value g_get_portal_npc_flag(ClientLayer& layer, const Value& nid);

// Fixed NPCs; no table is read.
// Career and gender of a first-ranked statue: 144 1, 1; 145 2, 1; 146 3, 1; 186 1, 2; 187 2, 2;
// 188 3, 2; 0, 0 for any other id.
struct CareerGender {
  Value job, gender;
};
CareerGender g_get_first_rank_job_test(ClientLayer& layer, const Value& nid);
// 1 for the city-master statue 143, else 0.
Value g_get_city_master_flag(ClientLayer& layer, const Value& nid);
// The statue that wears a career's and gender's look (the pairs of g_get_first_rank_job_test);
// 144 for any other pair.
Value g_get_city_master_cloth(ClientLayer& layer, const Value& job, const Value& gender);
// 177, the guild convoy NPC.
Value g_get_guild_convoy_npc(ClientLayer& layer);

}  // namespace common_fun
}  // namespace rpg::client
