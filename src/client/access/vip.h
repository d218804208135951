// The client's VIP and cooldown accessors: the privileges `gdVIP` and their descriptions
// `gdVIPDesc` (data/vip_data, through the lookups of design/vip/vip.h) and the gold that clears a
// cooldown at once, `gdCoolDownData` (data/global_game_data), under the accessor family's rules
// (client/access/entries.h).
#pragma once

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace common_fun {

// `g_get_vip_data` (vipLevel, key): the privilege record's value under the key; 0 when absent.
// A level without a record (one that is no whole number too) is logged "g_get_vip_data, unknown
// vipLevel:" and the level; a key that is no text finds nothing.
Value g_get_vip_data(ClientLayer& layer, const Value& vip_level, const Value& key);
// `g_get_vip_desc` (vipLevel): the description text; "", not logged.
Value g_get_vip_desc(ClientLayer& layer, const Value& vip_level);
// `g_get_clear_cd_cost` (cdID): `cleangold` of the cooldown; 0, not logged.
Value g_get_clear_cd_cost(ClientLayer& layer, const Value& cd_id);

}  // namespace common_fun
}  // namespace rpg::client
