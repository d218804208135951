/*
 * Checks shop lookup, guild shop entries and prices found by sid against the loaded shop data,
 * including gaps, missing fields and fields of the wrong type. Tests on the Shops fixture call the
 * C++ functions directly, edit the loaded tables in place and then read the client's error log;
 * there a mistyped field throws DataError. The last test calls the same functions by entry name on
 * a started client, where such a field comes back as the plain miss with one logged line. The
 * edits depend on order: a table must be changed before the call that is meant to see it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/record.h"
#include "client/access/shops.h"
#include "client/access/started_client.h"
#include "support/data_error.h"
#include "support/content_fixture.h"

namespace rpg {
namespace {

using client::GuildShopItem;

class Shops : public ::testing::Test {
 protected:
  // A member, so it is built anew for each test, and the shop data is loaded again with it.
  test::ClientData data{{"data/shops_data"}};
  Env& env() { return data.env(); }
  Host& host() { return data.client(); }

  // Builds an entry whose optional parts can be left out: a nil new_price omits the whole price
  // record, not just its `new`, and a nil level omits `level`. The old price is fixed at 99, so
  // reading `old` in place of `new` would show up as 99.
  static TableRef entry(int64_t sid, int64_t buytype, const Value& new_price, const Value& level = {}) {
    TableRef e = TableRef::make();
    e->set("sid", sid);
    e->set("cnt", 1);
    e->set("buytype", buytype);
    if (!new_price.is_nil()) {
      TableRef price = TableRef::make();
      price->set("new", new_price);
      price->set("old", 99);
      e->set("price", Value(price));
    }
    if (!level.is_nil()) e->set("level", level);
    return e;
  }
  // Gives a reference into the live table, so a set() through it is what the next accessor call
  // reads. The guild shop must still be in gdShops when this is called.
  Table& guild_items() {
    return env().table("gdShops")->get(client::kGuildShopId).as_table().get("items").as_table();
  }
};

TEST_F(Shops, HotSaleShopHasItsEntriesUnderGappedNumbers) {
  TableRef shop = client::g_get_shop_data(env(), host(), 1);
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->get("id"), Value(1));
  EXPECT_EQ(shop->get("desc"), Value("热销商品"));
  EXPECT_EQ(shop->get("type"), Value(1));
  // itemcnt is a stored field and not a count of the entries: it says 29 while the table below
  // holds 27.
  EXPECT_EQ(shop->get("itemcnt"), Value(29));
  const Table& items = shop->get("items").as_table();
  // Three different measures of one gapped list: 27 entries exist, the highest number is 40, and
  // length() stops at 10 because 11 is unset. A loop up to length() would miss 17 of the entries.
  EXPECT_EQ(items.size(), 27u);
  EXPECT_EQ(items.max_index(), 40);
  EXPECT_EQ(items.length(), 10);
  for (int64_t n : {11, 18, 24, 27, 30}) EXPECT_FALSE(items.has(Value(n))) << n;

  // Number to sid and old price. Sid 40153 stands under both 35 and 40, so a sid does not identify
  // one entry.
  const std::map<int64_t, std::pair<int64_t, int64_t>> spot = {
      {1, {40046, 20}}, {2, {30164, 50}}, {10, {30293, 20}}, {19, {40039, 20}}, {28, {40058, 20}},
      {32, {40077, 50}}, {35, {40153, 20}}, {39, {40000, 20}}, {40, {40153, 20}}};
  for (const auto& [n, want] : spot) {
    const Table& e = items.get(n).as_table();
    EXPECT_EQ(e.get("sid"), Value(want.first)) << n;
    EXPECT_EQ(e.get("price").as_table().get("old"), Value(want.second)) << n;
  }
  items.for_each([](const Value& n, const Value& v) {
    const Table& e = v.as_table();
    EXPECT_EQ(e.get("cnt"), Value(1)) << to_display(n);
    EXPECT_EQ(e.get("buytype"), Value(3)) << to_display(n);
    EXPECT_EQ(e.get("price").as_table().get("new"), Value(5)) << to_display(n);
  });
  EXPECT_TRUE(data.client().error_lines().empty());
}

TEST_F(Shops, UnknownShopIsLoggedAndGivesNothing) {
  EXPECT_FALSE(client::g_get_shop_data(env(), host(), 99));
  EXPECT_EQ(data.client().error_lines(),
            std::vector<std::string>{"g_get_shop_data, unknown shopID:99"});
}

TEST_F(Shops, ShopNamesNameAllNineteenShops) {
  const Table& names = data.table("gdShopname");
  const std::map<std::string, int64_t> want = {
      {"热销商品", 1},  {"装备商城", 2},  {"技能商城", 3},  {"药类道具", 4},  {"常用道具", 5},
      {"奇珍异宝", 6},  {"个性装扮", 7},  {"礼券商城", 8},  {"积分商城", 9},  {"药品商店", 10},
      {"杂货商店", 11}, {"武器商店", 12}, {"饰品商店", 13}, {"防具商店", 14}, {"书店", 15},
      {"随身商店", 16}, {"行会商店", 17}, {"回馈商店", 18}, {"兑换商店", 19}};
  // With equal sizes and every wanted name found below, the table can hold no further name.
  EXPECT_EQ(names.size(), want.size());
  for (const auto& [name, id] : want) EXPECT_EQ(names.get(Value(name)), Value(id)) << name;
}

TEST_F(Shops, GuildShopEntriesAndTheirGaps) {
  EXPECT_EQ(client::g_get_guild_shop_item_count(env(), host()), 3);
  // The fields are sid, new price and level, in that order.
  EXPECT_EQ(client::g_get_guild_shop_item_data(env(), host(), 1), (GuildShopItem{30164, 40, 1}));
  EXPECT_EQ(client::g_get_guild_shop_item_data(env(), host(), 3), (GuildShopItem{40046, 15, 3}));

  // The entry has a sid, but without a price record the whole answer is empty, not just its price.
  // Number 5 stays unset and serves as the gap read below.
  guild_items().set(6, Value(entry(30165, 3, Value())));         // no price: nothing
  guild_items().set(7, Value(entry(30165, 3, Value(12))));       // no level: 0
  TableRef bare = TableRef::make();
  bare->set("price", Value(TableRef::make()));                    // price without fields
  guild_items().set(8, Value(bare));
  EXPECT_EQ(client::g_get_guild_shop_item_data(env(), host(), 5), GuildShopItem{});  // a gap
  EXPECT_EQ(client::g_get_guild_shop_item_data(env(), host(), 6), GuildShopItem{});
  EXPECT_EQ(client::g_get_guild_shop_item_data(env(), host(), 7), (GuildShopItem{30165, 12, 0}));
  EXPECT_EQ(client::g_get_guild_shop_item_data(env(), host(), 8), GuildShopItem{});
  EXPECT_TRUE(data.client().error_lines().empty());

  // Setting nil removes the shop. The log was empty until here, so the two lines counted below
  // come from the two calls that follow, one each.
  env().table("gdShops")->set(client::kGuildShopId, Value());
  EXPECT_EQ(client::g_get_guild_shop_item_count(env(), host()), 0);
  EXPECT_EQ(client::g_get_guild_shop_item_data(env(), host(), 1), GuildShopItem{});
  EXPECT_EQ(data.client().error_lines().size(), 2u);
}

TEST_F(Shops, PriceBySidMatchesSidAndPaymentKind) {
  using client::g_get_shop_item_price_by_sid;
  EXPECT_EQ(g_get_shop_item_price_by_sid(env(), 30015, 3), 5);
  // A miss is 0 and nothing else: no Host is passed in.
  EXPECT_EQ(g_get_shop_item_price_by_sid(env(), 30015, 2), 0);  // sold only for another kind
  EXPECT_EQ(g_get_shop_item_price_by_sid(env(), 424242, 3), 0);
  // Sold in two shops for the same kind at different prices: either price may answer.
  const int64_t either = g_get_shop_item_price_by_sid(env(), 30164, 3);
  // The 5 is entry 2 of the hot sale shop, the 40 is entry 1 of the guild shop.
  EXPECT_TRUE(either == 5 || either == 40) << either;

  // Entries without a price record are passed over; a price without `new` answers 0.
  guild_items().set(10, Value(entry(424243, 6, Value())));
  EXPECT_EQ(g_get_shop_item_price_by_sid(env(), 424243, 6), 0);
  guild_items().set(11, Value(entry(424243, 6, Value(77))));
  // Entry 10 has the same sid and kind but no price, and it must not end the search before entry
  // 11 is found.
  EXPECT_EQ(g_get_shop_item_price_by_sid(env(), 424243, 6), 77);
}

TEST_F(Shops, WrongFieldTypesAreDataErrors) {
  guild_items().set(1, Value(entry(424250, 3, Value("forty"))));
  EXPECT_THROW(client::g_get_guild_shop_item_data(env(), host(), 1), DataError);
  EXPECT_THROW(client::g_get_shop_item_price_by_sid(env(), 424250, 3), DataError);
  TableRef e = entry(30164, 3, Value(40));
  e->set("sid", "30164");
  guild_items().set(1, Value(e));
  // The search asks for sid 1 and kind 1, which this entry does not have, and still raises: the
  // sid has to be read as a number before it can be compared.
  test::expect_data_error([&] { client::g_get_shop_item_price_by_sid(env(), 1, 1); },
                          {"gdShops[17].items", "'sid'"});
  // A whole price no integer holds is refused, not cast.
  guild_items().set(1, Value(entry(424250, 3, Value(1e19))));
  // 1e19 is a whole number as a double but lies above the int64_t maximum of about 9.22e18.
  test::expect_data_error([&] { client::g_get_shop_item_price_by_sid(env(), 424250, 3); },
                          {"gdShops[17].items", "'price.new'", "out of range"});
}

TEST_F(Shops, ReloadReplacesTheCatalogueAndKeepsTheNames) {
  TableRef shops = env().table("gdShops");
  TableRef names = env().table("gdShopname");
  // Shop 50 and its name are markers: after the reload they tell which of the two tables was
  // replaced and which was kept.
  shops->set(50, Value(TableRef::make()));
  names->set("临时商店", 50);
  data.reload("data/shops_data");
  EXPECT_NE(env().table("gdShops"), shops);
  EXPECT_FALSE(env().table("gdShops")->has(Value(50)));
  EXPECT_TRUE(shops->has(Value(50)));  // holders of the old catalogue keep it
  EXPECT_EQ(env().table("gdShopname"), names);
  // The added name outlives the reload, although the new catalogue has no shop 50 for it.
  EXPECT_EQ(names->get("临时商店"), Value(50));
  EXPECT_EQ(names->get("行会商店"), Value(17));
}

using ShopEntries = test::StartedClient;

TEST_F(ShopEntries, ByNameIdsAsPassedAndAMistypedFieldAnsweredAsTheMiss) {
  apply("gdShops[17].items[2].price = {new = 'forty'}");
  // Ids are not converted: the text "17" misses although shop 17 exists, and the log shows the id
  // as it was passed. The guild entry "1" misses too, but without a log line.
  const test::CallCase cases[] = {
      {"g_get_shop_data", {"17"}, {Value()}, {"g_get_shop_data, unknown shopID:17"}},
      {"g_get_shop_data", {1.5}, {Value()}, {"g_get_shop_data, unknown shopID:1.5"}},
      {"g_get_guild_shop_item_count", {}, {3}},
      {"g_get_guild_shop_item_data", {1}, {30164, 40, 1}},
      {"g_get_guild_shop_item_data", {"1"}, {0, 0, 0}},
      {"g_get_shop_item_price_by_sid", {30015, 3}, {5}},
      {"g_get_shop_item_price_by_sid", {30015, Value()}, {0}},
  };
  expect_calls(cases);
  // The text price: one error line and the miss, nothing raised.
  EXPECT_EQ(call("g_get_guild_shop_item_data", {2}), (std::vector<Value>{0, 0, 0}));
  // ASSERT stops the test here, so the next line does not index an empty log.
  ASSERT_EQ(client.error_lines().size(), 1u);
  // rfind with position 0 tests for a prefix: the line must start with the accessor's name, and
  // the rest of the message is left open.
  EXPECT_EQ(client.error_lines()[0].rfind("g_get_guild_shop_item_data: ", 0), 0u) << client.error_lines()[0];
}

}  // namespace
}  // namespace rpg
