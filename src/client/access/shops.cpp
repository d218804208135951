/*
 * Looks up shops, guild shop entries and item prices in `gdShops`, in two layers. The inner
 * functions take whole numbers and throw a DataError when the data has the wrong shape. The
 * wrappers in `common_fun` take script values, convert them first and run the field-reading
 * lookups inside read_or_miss, which turns such an error into a log line and the miss value. Code
 * that calls the inner layer directly must be ready for the exception.
 */
#include "client/access/shops.h"

#include "client/access/accessor_row.h"
#include "client/access/data_fault.h"
#include "client/client_layer.h"
#include "core/whole.h"

#include <string>

#include "core/record.h"

namespace rpg::client {

namespace {

constexpr std::string_view kShopsWhere = "data/shops_data gdShops";

// Builds the place named in errors, such as "data/shops_data gdShops[17].items" for shop 17.
std::string entry_where(const Value& shop) {
  return std::string(kShopsWhere) + "[" + to_display(shop) + "].items";
}

// `value` as a record; anything else is a DataError naming where it stands.
const Table& as_record(std::string_view where, const Value& key, const Value& value) {
  if (!value.is_table())
    throw DataError(std::string(where) + ", key " + to_display(key) +
                    ": expected a record, got a " + type_name(value.type()));
  return value.as_table();
}

// `new` of an entry's `price`, 0 when absent.
int64_t new_price(const RecordReader& entry, const Table& price) {
  return entry.nested("price", price).integer_or("new", 0);
}

}  // namespace

TableRef g_get_shop_data(const Env& env, Host& host, int64_t shop_id) {
  return accessor_row(env, host, "gdShops", "g_get_shop_data", "shopID", Value(shop_id));
}

int64_t g_get_guild_shop_item_count(const Env& env, Host& host) {
  TableRef shop = g_get_shop_data(env, host, kGuildShopId);
  if (!shop) return 0;
  // This is the stored field; the entries of `items` are not counted, so the two can differ if the
  // data does.
  return RecordReader(kShopsWhere, Value(kGuildShopId), *shop).integer_or("itemcnt", 0);
}

GuildShopItem g_get_guild_shop_item_data(const Env& env, Host& host, int64_t entry) {
  TableRef shop = g_get_shop_data(env, host, kGuildShopId);
  if (!shop) return {};
  const Table* items = RecordReader(kShopsWhere, Value(kGuildShopId), *shop).subtable_or_null("items");
  const Value* e = items ? items->find(entry) : nullptr;
  // An absent entry is a plain miss, but one that is present and no record throws in as_record
  // below.
  if (!e) return {};
  const std::string where = entry_where(Value(kGuildShopId));
  RecordReader r(where, Value(entry), as_record(where, Value(entry), *e));
  const Table* price = r.subtable_or_null("price");
  // Without a price the whole entry is answered as zeros, even if its `sid` and `level` are set.
  if (!price) return {};
  GuildShopItem out;
  out.sid = r.integer_or("sid", 0);
  out.price = new_price(r, *price);
  out.level = r.integer_or("level", 0);
  return out;
}

int64_t g_get_shop_item_price_by_sid(const Env& env, int64_t sid, int64_t buytype) {
  TableRef shops = env.table("gdShops");
  if (!shops) return 0;
  int64_t found = 0;
  // The callbacks return true to go on and false to stop. The inner walk's result is handed to the
  // outer one, so a match ends both walks. A malformed shop or entry met before the match throws
  // and ends the search.
  shops->for_each_until([&](const Value& shop_id, const Value& shop) {
    const Table* items = RecordReader(kShopsWhere, shop_id, as_record(kShopsWhere, shop_id, shop))
                             .subtable_or_null("items");
    if (!items) return true;
    const std::string where = entry_where(shop_id);
    return items->for_each_until([&](const Value& n, const Value& e) {
      RecordReader r(where, n, as_record(where, n, e));
      const Table* price = r.subtable_or_null("price");
      // Presence is tested before the fields are read, so an entry lacking one is passed over,
      // while a field of the wrong type is still an error.
      if (!price || !r.table().has("sid") || !r.table().has("buytype")) return true;
      if (r.integer("sid") != sid || r.integer("buytype") != buytype) return true;
      // A match whose price has no `new` also ends the search, so an answer of 0 does not prove
      // that nothing matched.
      found = new_price(r, *price);
      return false;
    });
  });
  return found;
}

namespace common_fun {

Value g_get_shop_data(ClientLayer& layer, const Value& shop_id) {
  const std::optional<int64_t> id = to_whole(shop_id);
  if (!id) {
    // An id that is not whole cannot reach the lookup, so its miss is logged here in the same
    // wording.
    layer.host().log_error("g_get_shop_data, unknown shopID:" + to_display(shop_id));
    return Value();
  }
  return Value(client::g_get_shop_data(layer.env(), layer.host(), *id));
}

GuildShopItem g_get_guild_shop_item_data(ClientLayer& layer, const Value& index) {
  const std::optional<int64_t> n = to_whole(index);
  return read_or_miss(layer.host(), "g_get_guild_shop_item_data", GuildShopItem{}, [&] {
    if (!n) {
      client::g_get_shop_data(layer.env(), layer.host(), kGuildShopId);  // the shop's miss is still logged
      return GuildShopItem{};
    }
    return client::g_get_guild_shop_item_data(layer.env(), layer.host(), *n);
  });
}

Value g_get_shop_item_price_by_sid(ClientLayer& layer, const Value& sid, const Value& buy_type) {
  const std::optional<int64_t> item = to_whole(sid), kind = to_whole(buy_type);
  // Arguments that are not whole give 0 at once, with no table read and nothing logged.
  if (!item || !kind) return Value(0);
  return Value(read_or_miss(layer.host(), "g_get_shop_item_price_by_sid", int64_t{0},
                            [&] { return client::g_get_shop_item_price_by_sid(layer.env(), *item, *kind); }));
}

}  // namespace common_fun

}  // namespace rpg::client
