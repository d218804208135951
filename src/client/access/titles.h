// The client's head-title accessors over `gdHeadTitle` (data/headtitile_data), through the
// title lookups of design/titles/head_titles.h, under the accessor family's rules
// (client/access/entries.h). Careers 1 warrior, 2 mage, 3 taoist; genders 1 male, 2 female; the
// six-slot lists are read at slot 2 x (job - 1) + gender.
#pragma once

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace common_fun {

// `g_get_head_names_data` (id): the record; the number 0 for an id without one (one that is no
// number too), logged "g_get_head_names_data, unknown id:" and the id.
Value g_get_head_names_data(ClientLayer& layer, const Value& id);

// The getters read the record through g_get_head_names_data and take its 0 as no record (so a
// miss is logged once per call, there); each answers its default when the record, the list or
// the entry is absent, or when job, gender or index is no whole number.
Value g_get_head_names_int_data(ClientLayer& layer, const Value& id, const Value& key);  // 0
Value g_get_head_names_str_data(ClientLayer& layer, const Value& id, const Value& key);  // ""
Value g_get_head_names_title(ClientLayer& layer, const Value& id, const Value& job, const Value& gender);       // ""
Value g_get_head_names_show_title(ClientLayer& layer, const Value& id, const Value& job, const Value& gender);  // ""
Value g_get_head_names_geneid(ClientLayer& layer, const Value& id, const Value& job, const Value& gender);      // 0
// Entry key of `attrstring` (""), and the number of its entries (0).
Value g_get_head_names_attrstring(ClientLayer& layer, const Value& id, const Value& key);
Value g_get_head_names_add_prop_count(ClientLayer& layer, const Value& id);
// `g_get_head_names_count` (): the number of titles (ids 1, 2, 3 ... to the first gap).
Value g_get_head_names_count(ClientLayer& layer);

}  // namespace common_fun
}  // namespace rpg::client
