// The client's shop accessors over data/shops_data: the catalogue `gdShops` by shop id and the
// shop names `gdShopname`. Lookups read the tables from the Env they are given; a field of the
// wrong type is a DataError naming table, key and field.
#pragma once

#include <cstdint>

#include "core/host.h"
#include "table/env.h"

namespace rpg::client {

// The guild shop.
inline constexpr int64_t kGuildShopId = 17;

// `g_get_shop_data` (shopID): the shop record (shared with the table), or null; a missing shop
// is logged as an error ("g_get_shop_data, unknown shopID:" and the id).
TableRef g_get_shop_data(const Env& env, Host& host, int64_t shop_id);

// `g_get_guild_shop_item_count`: `itemcnt` of the guild shop, 0 when the shop (logged as by
// g_get_shop_data) or the field is missing.
int64_t g_get_guild_shop_item_count(const Env& env, Host& host);

struct GuildShopItem {
  int64_t sid = 0;
  int64_t price = 0;  // the `new` price
  int64_t level = 0;
  friend bool operator==(const GuildShopItem&, const GuildShopItem&) = default;
};

// `g_get_guild_shop_item_data` (n): `sid`, `new` price and `level` of entry n of the guild
// shop; all 0 when the shop, the entry or its `price` is missing, and each 0 on its own when
// its field is missing.
GuildShopItem g_get_guild_shop_item_data(const Env& env, Host& host, int64_t entry);

// `g_get_shop_item_price_by_sid` (sid, buytype): the `new` price (0 when absent) of the first
// entry, shops and entries taken in ascending number, whose `sid` and `buytype` equal the
// arguments and that has a `price`; 0 when no entry matches.
int64_t g_get_shop_item_price_by_sid(const Env& env, int64_t sid, int64_t buytype);

class ClientLayer;

// The shop accessors by name, under the accessor family's rules (client/access/entries.h), over
// the lookups above: an id that is no whole number finds no shop (logged as a missing one), and
// a field of the wrong type is logged as one error line and answered as the miss.
namespace common_fun {

Value g_get_shop_data(ClientLayer& layer, const Value& shop_id);
GuildShopItem g_get_guild_shop_item_data(ClientLayer& layer, const Value& index);
Value g_get_shop_item_price_by_sid(ClientLayer& layer, const Value& sid, const Value& buy_type);

}  // namespace common_fun

}  // namespace rpg::client
