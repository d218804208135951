// The client's item accessors over `gdItems` (data/item_data): the record by id, its fields,
// the icon of a money stack, and the fixed items some screens show. They follow the accessor
// family's rules (client/access/entries.h).
#pragma once

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace common_fun {

// `cb_get_item_data` (sid): the record, or nil, logged "cb_get_item_data, unknown sid:" and
// the id.
Value cb_get_item_data(ClientLayer& layer, const Value& sid);

// Fields through cb_get_item_data: the field as stored, "" or 0 when absent.
Value cb_get_item_icon(ClientLayer& layer, const Value& sid);
Value g_get_item_name(ClientLayer& layer, const Value& sid);
Value g_get_item_cate(ClientLayer& layer, const Value& sid);
Value g_get_item_type(ClientLayer& layer, const Value& sid);
Value g_get_item_skill_id(ClientLayer& layer, const Value& sid);
Value g_get_item_suit_weapon_id(ClientLayer& layer, const Value& sid);
Value g_get_item_require_job(ClientLayer& layer, const Value& sid);
Value g_get_item_require_gender(ClientLayer& layer, const Value& sid);
Value g_get_item_data_str(ClientLayer& layer, const Value& sid);

struct ItemRequireLevel {
  Value rebornlvl, req_level;
};
ItemRequireLevel g_get_item_require_level(ClientLayer& layer, const Value& sid);

struct ItemDataEx {
  Value datax, datay;
};
ItemDataEx g_get_item_data_ex(ClientLayer& layer, const Value& sid);

// `cb_get_item_icon_with_count` (sid, count): "" for an item without a record; for the money
// item 2 the icon of item 10 for a count of 100 to 999, of item 11 from 1000, else of item 9
// (each through cb_get_item_icon); any other item its own icon. The count is compared by size.
Value cb_get_item_icon_with_count(ClientLayer& layer, const Value& sid, const Value& count);

// `g_get_item_mining_flag` (sid): 1 for the mining tools 70167 to 70174, else 0; reads no table.
Value g_get_item_mining_flag(ClientLayer& layer, const Value& sid);

// `g_get_enhance_attribute_size` (): the number of enhancement steps of `gdEnhanceAttribute`
// (1, 2, 3 ... to the first gap); 0 without the table.
Value g_get_enhance_attribute_size(ClientLayer& layer);

// Fixed items; "else" covers every other value, absent too.
// 81167 for gender 2, else 81156.
Value g_get_guan_gong_cloth(ClientLayer& layer, const Value& gender);
// 81178 for gender 1, else 81189.
Value g_get_city_master_cloth_item_id(ClientLayer& layer, const Value& gender);
struct ItemTriple {
  Value first, second, third;
};
// 81076, 0, 0 for gender 2, else 81066, 0, 0.
ItemTriple g_get_cheng_ba_tian_xia_equip(ClientLayer& layer, const Value& gender);
// 60183, 60180, 80003 for gender 2, else 60182, 60180, 80003; the level changes nothing.
ItemTriple g_get_default_equip(ClientLayer& layer, const Value& level, const Value& gender);
// The guild welfare item of a place 1 to 4 (39043, 30046, 30003, 30042): an absent index counts
// as 1, one of 0 or less as 1 and one above 4 as 4 (compared by size); 0 for a fraction.
Value g_get_guild_fu_li_item(ClientLayer& layer, const Value& index);

}  // namespace common_fun
}  // namespace rpg::client
