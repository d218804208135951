/*
 * Checks the loot tables of data/loot_data, the index from loot names to ids, the lookups by
 * level, luck and treasury wave, and the flattening of nested loots into one item list. The
 * fixture's tests read the loaded module, while the tests of nesting and of the load step bring
 * their own gdLoots through run_text. step_loot_data fills the name index from gdLoots, so the
 * rows must be in place before it runs, and loot_id_by_name finds their names only after it.
 */
#include "design/loot/loot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/record.h"
#include "support/data_error.h"
#include "support/content_fixture.h"
#include "table/text.h"

namespace rpg::design {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// GoogleTest builds a new fixture object for each test, so the module is loaded anew and the edits
// of the reload test stay in that test.
class LootData : public ::testing::Test {
 protected:
  // The inner braces are the list of modules. With two bare texts they could be read as the begin
  // and end pointers of a single text, so a second module needs the constructor written out.
  test::ClientData data{{"data/loot_data"}};
  const Env& env() { return data.env(); }
};

TEST_F(LootData, FirstFourTablesAsGiven) {
  struct Row {
    int64_t id;
    const char* name;
    std::vector<std::pair<int64_t, double>> elems;
  };
  // The 25 items share the chance evenly, 25 * 0.04 = 1. The chances of the other three tables add
  // up to 1 as well.
  std::vector<std::pair<int64_t, double>> table4;
  for (int64_t sid : {70006, 70007, 70008, 70009, 70010, 70011, 70012, 70013, 70014, 70015, 70016, 70017,
                      70018, 70019, 70020, 70021, 70022, 70023, 70024, 70175, 70176, 70025, 70028, 70029, 70030})
    table4.emplace_back(sid, 0.04);
  const Row rows[] = {
      {1, "超级药", {{39003, 0.65}, {39007, 0.35}}},
      {2, "新手装", {{70000, 0.33}, {70001, 0.33}, {70002, 0.34}}},
      {3, "10级装备", {{70003, 0.07}, {70004, 0.07}, {70005, 0.06}, {70026, 0.4}, {70027, 0.4}}},
      {4, "20级装备", table4},
  };
  const Table& loots = data.table("gdLoots");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    const Table& t = loots.get(row.id).as_table();
    EXPECT_EQ(t.get("id").as_number(), row.id);
    EXPECT_EQ(t.get("name").as_string(), row.name);
    EXPECT_EQ(t.get("type").as_number(), 1);
    const Table& elems = t.get("elems").as_table();
    // The lengths must agree before the loop, which indexes the module's list by the expected
    // row's size.
    ASSERT_EQ(elems.length(), static_cast<int64_t>(row.elems.size()));
    for (size_t i = 0; i < row.elems.size(); ++i) {
      // Script lists count from 1, hence i + 1.
      const Table& e = elems.get(static_cast<int64_t>(i + 1)).as_table();
      EXPECT_EQ(e.get("sid").as_number(), row.elems[i].first);
      // Comparing doubles exactly works because both sides come from the same decimal literal. A
      // chance computed in the module could differ in the last bit.
      EXPECT_EQ(e.get("chance").as_number(), row.elems[i].second);
      EXPECT_EQ(e.get("min").as_number(), 1);
      EXPECT_EQ(e.get("max").as_number(), 1);
      // Type 0 marks sid as an item. With type 1, as in the nesting test below, sid is the id of
      // another loot table.
      EXPECT_EQ(e.get("type").as_number(), 0);
      EXPECT_TRUE(e.get("name").is_string());
    }
  }
}

TEST_F(LootData, NameIndexListsTheNamedTables) {
  const std::pair<int64_t, const char*> named[] = {
      {3, "10级装备"}, {4, "20级装备"}, {8, "45级散件"}, {10, "55级散件"}, {21, "55级套装武器"},
      {34, "六级魂石"}, {38, "十级魂石"}, {42, "技能书"}, {44, "高级技能书"}, {62, "中boss掉落稀有杂品"},
      {67, "20-25级怪金币"}, {72, "45-50级怪金币"}, {73, "50-55级怪金币"}, {83, "种子"}, {85, "41级怪金币"},
      {95, "51级怪金币"}, {114, "30-35级怪"}, {118, "40-45级怪"}, {124, "55-60级怪"}, {136, "色魔"},
      {139, "苍勒城精英"}, {141, "暗之煞翼队长"}, {152, "雪域精英"}, {189, "万年古墓BOSS"},
      {205, "水域龙都小怪"}, {238, "高家店小怪"}, {247, "龙影坛BOSS"}, {252, "傀儡妖人"}, {265, "无双赤鬼"},
      {276, "摩羯座小怪"}, {281, "天蝎座小怪"}, {302, "曼戈城守卫军BOSS"}, {323, "采花大盗1"},
      {329, "焚天星宫1"}, {333, "十二星宫1"}, {347, "龙影坛1"}, {350, "远古矿洞1"}, {363, "魔神封印1"},
      {369, "无头魂兵4"}, {370, "熔岩火龙王1"}, {381, "牛魔王4"}, {389, "冰麒麟4"}, {391, "冰骨魔龙2"},
      {393, "冰骨魔龙4"}, {423, "火凤(0-5)"}, {473, "冰麒麟(6-10)"}, {503, "冰骨魔龙(16-20)"},
      {524, "业道人(6-10)"}, {552, "旬顺(11-15)"}, {579, "1阶寻宝物品道具"}, {595, "寻宝50级套装"},
      {598, "寻宝70级套装"}, {604, "50级寻宝装备"}, {606, "70级寻宝装备"}, {607, "等级20以上|幸运0以上"},
      {630, "等级60以上|幸运300以上"}, {637, "免费寻宝"}};
  for (auto [id, name] : named) {
    SCOPED_TRACE(name);
    EXPECT_EQ(loot_id_by_name(env(), name), id);
    // The row has to carry the name too, so the index and gdLoots are checked against each other.
    EXPECT_EQ(data.table("gdLoots").get(id).as_table().get("name").as_string(), name);
  }
  // An unknown name gives an empty optional, not an error or an id of 0.
  EXPECT_EQ(loot_id_by_name(env(), "没有这个掉落"), std::nullopt);
  for (std::string_view name : kRuleLootNames) EXPECT_TRUE(loot_id_by_name(env(), name)) << name;
}

TEST_F(LootData, TreasureHuntTablesAreNamedByLevelAndLuck) {
  const int minlvl[] = {20, 40, 50, 60, 70};
  const int luck[] = {0, 25, 50, 150, 300, 500};
  const Table& hunt = data.table("gdTreasureHuntData");
  for (int r = 0; r < 5; ++r) {
    const Table& row = hunt.get(minlvl[r]).as_table();
    EXPECT_EQ(row.get("minlvl").as_number(), minlvl[r]);
    for (int t = 0; t < 6; ++t) {
      // The level runs fastest: five ids, one for each level, then the next luck step. Level 40
      // with luck 50 is r = 1, t = 2, so 607 + 1 + 10 = 618.
      const int64_t id = 607 + r + 5 * t;
      // The luckyloot table is keyed by the luck threshold itself, not by position.
      EXPECT_EQ(row.get("luckyloot").as_table().get(luck[t]).as_number(), id);
      std::string name = "等级" + std::to_string(minlvl[r]) + "以上|幸运" + std::to_string(luck[t]) + "以上";
      EXPECT_EQ(loot_id_by_name(env(), name), id) << name;
    }
  }
}

TEST_F(LootData, TreasureHuntLookup) {
  struct Case {
    double level, luck;
    std::optional<int64_t> loot;
  };
  // Level and luck each fall to the highest threshold not above them: 45 and 100 go to 40 and 50,
  // which is loot 618. Luck 24 still counts as 0 and 25 starts the next step. Values above the
  // last threshold keep the last one, and those below the first, level 19 or luck -1, give no
  // loot.
  const Case cases[] = {
      {45, 100, 618}, {95, 1000, 636}, {19, 0, std::nullopt}, {20, 0, 607},
      {20, 24, 607},  {20, 25, 612},   {70, 500, 636},         {60, 300, 630},
      {20, -1, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(treasure_hunt_loot(env(), c.level, c.luck), c.loot) << c.level << " " << c.luck;
}

TEST_F(LootData, TreasuryWavesHaveConsecutiveTables) {
  // Only the first wave's table is found by name. Wave w uses id first + w - 1, so wave 10 is
  // first + 9, and a table inserted within that run would shift the loot of the waves after it.
  const int64_t first = *loot_id_by_name(env(), "天地宝库一号BOSS");
  EXPECT_EQ(treasury_boss_loot(env(), 1), first);
  EXPECT_EQ(treasury_boss_loot(env(), 10), first + 9);
  for (int64_t wave = 1; wave <= kTreasuryWaves; ++wave)
    EXPECT_TRUE(data.table("gdLoots").has(Value(first + wave - 1))) << wave;
}

TEST_F(LootData, AnnouncedLootsAndItems) {
  std::vector<int64_t> loots;
  data.table("gdBroadcastLootID").for_each([&](const Value& k, const Value& v) {
    EXPECT_TRUE(v.is_bool() && v.as_bool());
    loots.push_back(static_cast<int64_t>(k.as_number()));
  });
  std::vector<int64_t> expected;
  for (int64_t id = 12; id <= 16; ++id) expected.push_back(id);
  for (int64_t id = 19; id <= 27; ++id) expected.push_back(id);
  for (int64_t id = 32; id <= 39; ++id) expected.push_back(id);
  // The order counts as well as the members: 22 ids, ascending, with gaps at 17 and 18 and from 28
  // to 31.
  EXPECT_THAT(loots, ElementsAreArray(expected));
  std::vector<int64_t> items;
  data.table("gdBroadcastItemID").for_each([&](const Value& k, const Value&) {
    items.push_back(static_cast<int64_t>(k.as_number()));
  });
  EXPECT_THAT(items, ElementsAre(30192, 30206, 30207, 30209, 30299, 30328, 30329, 40002, 40003, 40004, 60329));
}

TEST_F(LootData, RewardListOfTableThree) {
  // The list holds the sids in element order and leaves out the chances.
  EXPECT_THAT(loot_reward_items(env(), 3), ElementsAre(70003, 70004, 70005, 70026, 70027));
  EXPECT_TRUE(loot_reward_items(env(), 99999).empty());
}

// Nested tables come in at the place of the nesting element; an item reached twice is listed once;
// a nesting loop ends.
TEST(LootRewardList, NestingOrderRepeatsAndLoops) {
  Env env;
  run_text(R"(gdLoots = {
    [1] = {id = 1, elems = {{sid = 100, type = 0}, {sid = 2, type = 1}, {sid = 101, type = 0}, {sid = 3, type = 1}}},
    [2] = {id = 2, elems = {{sid = 200, type = 0}, {sid = 100, type = 0}, {sid = 3, type = 1}}},
    [3] = {id = 3, elems = {{sid = 200, type = 0}, {sid = 300, type = 0}, {sid = 1, type = 1}}},
    [4] = {id = 4},
    [5] = {id = 5, elems = {{sid = 9, type = 1}, {sid = "x", type = 0}}},
  })",
           "fixture", env);
  // Table 1 gives 100, then table 2 adds 200 and drops the repeated 100. Its nested table 3 adds
  // 300, and the way back into table 1 ends there. Only then does table 1 go on with 101, and its
  // own element for table 3 adds nothing new.
  EXPECT_THAT(loot_reward_items(env, 1), ElementsAre(100, 200, 300, 101));
  EXPECT_TRUE(loot_reward_items(env, 4).empty());
  // The first element nests table 9, which does not exist, and passes without an error. The fault
  // reported is the text sid in the second element.
  test::expect_data_error([&] { loot_reward_items(env, 5); },
                          {"data/loot_data gdLoots[5].elems, key 2, field 'sid'"});
}

// gdLoots and the other literal tables are replaced by a reload; gdLootnametoID is the same
// table, keeps what others put in it and has every name set again.
TEST_F(LootData, ReloadReplacesTablesButKeepsTheNameIndex) {
  TableRef loots = data.env().table("gdLoots");
  TableRef hunt = data.env().table("gdTreasureHuntData");
  TableRef names = data.env().table("gdLootnametoID");
  loots->set(9000, TableRef::make());
  // One name the module does not know and one it does, now pointing at a wrong id: the first has
  // to survive the reload and the second has to be set back to 3.
  names->set("运行时加入", 9000);
  names->set("10级装备", 77);
  data.reload("data/loot_data");
  EXPECT_FALSE(data.env().table("gdLoots") == loots);
  EXPECT_FALSE(data.env().table("gdLoots")->has(Value(9000)));
  EXPECT_FALSE(data.env().table("gdTreasureHuntData") == hunt);
  EXPECT_FALSE(data.env().table("gdBroadcastLootID")->empty());
  EXPECT_TRUE(data.env().table("gdLootnametoID") == names);
  // The name still gives 9000 although the new gdLoots has no such row, so an id from the index
  // does not prove that its table exists.
  EXPECT_EQ(loot_id_by_name(env(), "运行时加入"), 9000);
  EXPECT_EQ(loot_id_by_name(env(), "10级装备"), 3);
}

TEST(LootStep, BadRowsAreRefusedWithModuleKeyAndField) {
  struct Case {
    const char* text;
    const char* message;
  };
  // The load step requires a name on each row, while loot_reward_items does not, which is why the
  // nesting rows above can do without one.
  const Case cases[] = {
      {"gdLoots = {[7] = {id = 7, name = 12}}", "data/loot_data gdLoots, key 7, field 'name': expected a text"},
      {"gdLoots = {[7] = {id = 7}}", "data/loot_data gdLoots, key 7, field 'name': missing"},
      {"gdLoots = {[7] = 5}", "data/loot_data gdLoots, key 7: expected a loot table"},
  };
  for (const Case& c : cases) {
    // Each case gets a new client, so gdLoots holds just the row of that case when the step runs.
    sim::Client client;
    run_text(c.text, "fixture", client.env());
    SCOPED_TRACE(c.text);
    test::expect_data_error([&] { step_loot_data(client.layer()); }, {c.message});
  }
}

// Two rows of one name: the lower id keeps it.
TEST(LootStep, SharedNameStaysWithTheLowerId) {
  sim::Client client;
  // Id 5 is written before id 2, so the winner follows from the ids and not from the order in the
  // text.
  run_text(R"(gdLoots = {[5] = {id = 5, name = "甲"}, [2] = {id = 2, name = "甲"}, [3] = {id = 3, name = "乙"}})",
           "fixture", client.env());
  step_loot_data(client.layer());
  EXPECT_EQ(loot_id_by_name(client.env(), "甲"), 2);
  EXPECT_EQ(loot_id_by_name(client.env(), "乙"), 3);
}

}  // namespace
}  // namespace rpg::design
