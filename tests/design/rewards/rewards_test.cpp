// Voucher exchange lists, gift packs and named rewards: the rows as shipped, the lookups the
// exchange, gift and repay handlers use, bad field types, and what a reload keeps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "core/module.h"
#include "core/record.h"
#include "design/rewards/rewards.h"
#include "support/content_fixture.h"
#include "support/data_error.h"
#include "table/text.h"

namespace rpg::design {
namespace {

namespace fs = std::filesystem;

test::ServerData load_rewards() {
  return test::ServerData({"data/exchangelist_data", "data/giftpacks_data", "data/rewardex_data"});
}

TEST(RewardTables, ExchangeRowsByKeyAndSid) {
  auto data = load_rewards();
  const Env& env = data.env();

  auto armour = exchange_row(env, 40143, 60183);
  ASSERT_TRUE(armour);
  EXPECT_EQ(armour->itemsid, 60183);
  EXPECT_EQ(armour->itemcnt, 1);
  EXPECT_EQ(armour->usecnt, 1);
  EXPECT_EQ(armour->isbind, 0);

  // key 2000 is the voucher currency: 100 units of attr_ex_coin per item
  auto coin = exchange_row(env, kExchangeCoinKey, 60284);
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->usecnt, 100);
  EXPECT_EQ(coin->itemcnt, 1);

  EXPECT_EQ(data.table("gdExchangeList").size(), 2u);
  EXPECT_EQ(data.table("gdExchangeList").get(40143).as_table().length(), 10);
  EXPECT_EQ(data.table("gdExchangeList").get(2000).as_table().length(), 7);
  EXPECT_EQ(data.table("gdExchangeList").get(40143).as_table().get(4).as_table().get("itemname"),
            Value("浑天磐龙宝甲(女)"));

  EXPECT_FALSE(exchange_row(env, 40144, 60180));  // no list under the key
  EXPECT_FALSE(exchange_row(env, 40143, 60276));  // a sid of another list
  EXPECT_FALSE(exchange_row(env, 2000, 60277));   // no row in the list

  // of two rows naming one sid the later counts; a row without its counts reads 0
  data.apply("gdExchangeList[40143][11] = { itemsid = 60180, itemcnt = 2, usecnt = 5, isbind = 1 }"
              "gdExchangeList[2000][8] = { itemsid = 70000 }");
  auto twice = exchange_row(env, 40143, 60180);
  ASSERT_TRUE(twice);
  EXPECT_EQ(twice->itemcnt, 2);
  EXPECT_EQ(twice->usecnt, 5);
  EXPECT_EQ(twice->isbind, 1);
  auto bare = exchange_row(env, 2000, 70000);
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->usecnt, 0);
  EXPECT_EQ(bare->itemcnt, 0);
}

TEST(RewardTables, GiftPackItemsByCareerAndGender) {
  auto data = load_rewards();
  const Env& env = data.env();

  auto first = gift_pack(env, 1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->get("name"), Value("首充礼包"));
  EXPECT_EQ(first->get("itemID"), Value(0));
  EXPECT_TRUE(first->get("exitems").as_table().empty());

  // pack 5 ends in a career entry: warrior z, mage f, taoist d
  struct Case {
    int64_t career;
    std::optional<int64_t> last_sid;
  };
  for (Case c : {Case{1, 60231}, Case{2, 60239}, Case{3, 60223}, Case{0, std::nullopt}}) {
    auto items = gift_pack_items(env, 5, c.career, 1);
    ASSERT_TRUE(items);
    SCOPED_TRACE(c.career);
    if (c.last_sid) {
      ASSERT_EQ(items->size(), 7u);
      EXPECT_EQ(items->back().sid, *c.last_sid);
      EXPECT_EQ(items->back().count, 1);
    } else {
      EXPECT_EQ(items->size(), 6u);  // no sid for that career: the entry gives nothing
    }
    EXPECT_EQ(items->front().sid, 30165);
  }

  auto counts = gift_pack_items(env, 1, 2, 2);
  ASSERT_TRUE(counts);
  ASSERT_EQ(counts->size(), 8u);
  EXPECT_EQ((*counts)[3].sid, 40053);
  EXPECT_EQ((*counts)[3].count, 99);

  // a gender entry, in a pack planted for the test
  data.apply("gdGiftPacks[90] = { id = 90, name = 't', exitems = {}, itemID = 0,"
              "  items = { { type = 2, m = 70000, w = 70001, count = 2 } } }");
  EXPECT_EQ(gift_pack_items(env, 90, 1, 1)->at(0).sid, 70000);
  EXPECT_EQ(gift_pack_items(env, 90, 3, 2)->at(0).sid, 70001);
  EXPECT_EQ(gift_pack_items(env, 90, 3, 2)->at(0).count, 2);

  EXPECT_FALSE(gift_pack(env, 6));
  EXPECT_FALSE(gift_pack_items(env, 6, 1, 1));
}

TEST(RewardTables, GiftCodePackEntries) {
  auto data = load_rewards();
  const Env& env = data.env();
  int64_t n = gift_pack_entry_count(env, kActivationGiftPack);
  ASSERT_GT(n, 0);
  for (int64_t i = 1; i <= n; ++i) {
    GiftItem e = gift_pack_entry(env, kActivationGiftPack, i);
    EXPECT_GT(e.sid, 0);
    EXPECT_GT(e.count, 0);
  }
  GiftItem past = gift_pack_entry(env, kActivationGiftPack, n + 1);
  EXPECT_EQ(past.sid, 0);
  EXPECT_EQ(past.count, 0);
  EXPECT_EQ(gift_pack_entry_count(env, 999), 0);
  EXPECT_EQ(gift_pack_entry(env, 999, 1).sid, 0);
}

TEST(RewardTables, NamedRewardsBySlot) {
  auto data = load_rewards();
  const Env& env = data.env();

  EXPECT_EQ(reward_ex_slot(1, 1), 1);
  EXPECT_EQ(reward_ex_slot(2, 2), 4);
  EXPECT_EQ(reward_ex_slot(3, 2), 6);

  struct Case {
    const char* name;
    int64_t career, gender;
    std::optional<int64_t> sid;
  };
  const Case cases[] = {
      {"技能书2", 1, 1, std::nullopt}, {"技能书2", 1, 2, std::nullopt}, {"技能书2", 3, 2, 30132},
      {"技能书1", 2, 1, 30112},        {"技能书4", 2, 2, 30114},        {"技能书4", 3, 1, std::nullopt},
      {"技能书8", 1, 1, std::nullopt}, {"2级特戒", 2, 2, 60240},        {"2级特戒", 3, 1, 60224},
      {"2级特戒", 0, 1, std::nullopt}, {"2级特戒", 3, 3, std::nullopt},
      // out of range, yet 2 x (career - 1) + gender would reach a slot of another career
      {"2级特戒", 2, 0, std::nullopt}, {"2级特戒", 1, 3, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.career) + "/" + std::to_string(c.gender));
    TableRef rec = reward_ex(env, c.name);
    ASSERT_TRUE(rec);
    auto item = reward_ex_item(*rec, c.name, c.career, c.gender);
    ASSERT_EQ(item.has_value(), c.sid.has_value());
    if (item) {
      EXPECT_EQ(item->sid, *c.sid);
      EXPECT_EQ(item->count, 1);
      EXPECT_FALSE(item->bound);
    }
  }
  EXPECT_FALSE(reward_ex(env, "技能书9"));
  EXPECT_EQ(reward_ex(env, "2级特戒")->get("id"), Value(31));

  // both slots of one career hold the same entry in every shipped record
  data.table("gdRewardEx").for_each([](const Value& name, const Value& rec) {
    const Table& slots = rec.as_table().get("reward").as_table();
    ASSERT_EQ(slots.length(), 6) << to_display(name);
    for (int64_t s = 1; s <= 5; s += 2)
      EXPECT_TRUE(deep_equal(slots.get(s), slots.get(s + 1))) << to_display(name) << " slot " << s;
  });
}

TEST(RewardTables, WrongFieldTypesNameTableKeyAndField) {
  auto data = load_rewards();
  const Env& env = data.env();
  data.apply("gdExchangeList[40143][2].usecnt = '1'");
  test::expect_data_error([&] { exchange_row(env, 40143, 60180); }, {"gdExchangeList", "40143, row 2", "'usecnt'"});

  data.apply("gdGiftPacks[2].items[3].type = 7");
  test::expect_data_error([&] { gift_pack_items(env, 2, 1, 1); }, {"gdGiftPacks", "2, items 3", "'type'"});

  data.apply("gdRewardEx['技能书3'].reward[4].type = 'x'");
  TableRef rec = reward_ex(env, "技能书3");
  test::expect_data_error([&] { reward_ex_item(*rec, "技能书3", 2, 2); }, {"gdRewardEx", "技能书3, slot 4", "'type'"});
  data.apply("gdRewardEx['技能书3'].reward[1].itemIsBind = 1");
  test::expect_data_error([&] { reward_ex_item(*rec, "技能书3", 1, 1); }, {"'itemIsBind'"});
}

TEST(RewardTables, LoadRefusesAFileWithAWrongFieldType) {
  fs::path root = fs::temp_directory_path() / ("rewards_bad_" + std::to_string(::getpid()));
  fs::create_directories(root / "data");
  {
    std::ofstream(root / "data/giftpacks_data.lua")
        << "gdGiftPacks = { [7] = { id = 7, items = { { type = 0, iid = '40053', count = 1 } } } }\n";
  }
  try {
    test::ServerData data({"data/giftpacks_data"}, root);
    ADD_FAILURE() << "the load went through";
  } catch (const ModuleError& e) {
    EXPECT_EQ(e.path(), "data/giftpacks_data");
    EXPECT_NE(e.reason().find("7, items 1"), std::string::npos) << e.reason();
    EXPECT_NE(e.reason().find("'iid'"), std::string::npos) << e.reason();
  }
  fs::remove_all(root);
}

TEST(RewardTables, ReloadKeepsOrReplacesAsEachModuleStates) {
  auto data = load_rewards();
  TableRef lists = data.env().table("gdExchangeList");
  TableRef packs = data.env().table("gdGiftPacks");
  TableRef named = data.env().table("gdRewardEx");
  data.apply("gdExchangeList[40200] = { { itemsid = 1, itemcnt = 1, usecnt = 1, isbind = 0 } }"
        "gdExchangeList[2000][1].usecnt = 1  gdExchangeList[2000][9] = { itemsid = 5 }"
        "gdGiftPacks[77] = { id = 77, items = {} }"
        "gdRewardEx['extra'] = { id = 99, name = 'extra', reward = {} }"
        "gdRewardEx['技能书1'].id = 100");

  for (const char* m : {"data/exchangelist_data", "data/giftpacks_data", "data/rewardex_data"})
    data.reload(m);

  // exchange lists: same table; its own lists assigned whole again, other keys kept
  EXPECT_EQ(data.env().table("gdExchangeList"), lists);
  EXPECT_TRUE(lists->has(Value(40200)));
  EXPECT_EQ(exchange_row(data.env(), 2000, 60276)->usecnt, 100);
  EXPECT_EQ(lists->get(2000).as_table().length(), 7);

  // gift packs: a new table with the shipped packs only; the old holder keeps the old one
  EXPECT_NE(data.env().table("gdGiftPacks"), packs);
  EXPECT_FALSE(gift_pack(data.env(), 77));
  EXPECT_TRUE(packs->has(Value(77)));

  // named rewards: same table; records rewritten, other names kept
  EXPECT_EQ(data.env().table("gdRewardEx"), named);
  EXPECT_TRUE(named->has("extra"));
  EXPECT_EQ(reward_ex(data.env(), "技能书1")->get("id"), Value(1));
}

}  // namespace
}  // namespace rpg::design
