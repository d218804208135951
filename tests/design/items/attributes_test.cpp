/*
 * Checks the attribute tables against literal rows and follows attribute lists through the code
 * that reads them. A raw list goes through read_attr_list, which gives one entry per attribute
 * code, and attr_amounts turns those entries into pairs of code and amount. absorb_amounts
 * produces such pairs for an item, an enhancement level and a multiplier, and it needs gdItems, so
 * the fixture's items() has to run first. The last test marks the live tables, reloads both
 * modules and uses the marks to tell replaced tables from kept ones.
 */
#include "design/items/attributes.h"

#include <map>
#include <span>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/record.h"
#include "support/data_error.h"
#include "support/content_fixture.h"
#include "table/text.h"

namespace rpg::design {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The test framework builds a new fixture object for each test, so rows and marks written by one
// test do not reach the next.
class AttributeData : public ::testing::Test {
 protected:
  test::ClientData data{{"data/item_data_ex", "data/attribute_data"}};
  // Item records of the form of the item catalogue, for the absorb lookup.
  void items() {
    // Item 1 mixes the forms an entry can take: a range, a single value, both at once, one without
    // a code, and codes on both sides of 58. Item 2 has no attr field, and item 4 holds a maximum
    // given as text.
    run_text(R"(gdItems = {
      [1] = {name = "x", attr = {{type = 5, min = 3, max = 7}, {type = 30, data = 100},
             {type = 700, data = 5}, {type = 1, data = 50, min = 1, max = 2}, {data = 9},
             {type = 58, data = 4}, {type = 59, data = 8}, {type = 59, min = 1, max = 2}}},
      [2] = {name = "no attributes"},
      [4] = {name = "bad attributes", attr = {{type = 11, min = 1, max = "2"}}},
    })", "items fixture", data.env());
  }
};

TEST_F(AttributeData, AttributeNamesAndPercentFlags) {
  struct Row {
    int64_t code;
    const char* name;
    bool percent;
  };
  // The codes have gaps, such as 29 and everything from 32 to 699. Codes 1 and 30 differ just in
  // kind: one is an amount of maximum life, the other a percentage of it.
  const Row rows[] = {{1, "生命上限", false}, {2, "魔法上限", false}, {3, "生命", false}, {4, "魔法", false},
                      {5, "物理攻击下限", false}, {6, "物理攻击上限", false}, {7, "法攻", false},
                      {8, "魔法攻击上限", false}, {9, "道攻", false}, {10, "最大道攻", false},
                      {11, "最小物理防御", false}, {12, "最大物理防御", false}, {13, "魔防", false},
                      {14, "最大魔防", false}, {15, "生命恢复", true}, {16, "魔法恢复", true},
                      {17, "物理命中", true}, {18, "敏捷", false}, {19, "魔法命中", true},
                      {20, "魔法闪避", true}, {21, "毒物闪避", true}, {22, "毒物恢复", true},
                      {23, "麻痹", false}, {24, "死亡恢复", true}, {25, "幸运", false}, {26, "诅咒", false},
                      {27, "神圣", false}, {28, "魔法值抵消伤害", true}, {30, "生命上限%", true},
                      {31, "魔法上限%", true}, {700, "经验玉", true}, {701, "杀怪经验额外", true},
                      {705, "基础怪物金币掉落", true}, {710, "特殊攻击", false},
                      {730, "对玩家造成伤害", true}, {800, "道士毒", true}};
  for (const Row& r : rows) {
    EXPECT_EQ(attr_name(data.env(), r.code), r.name) << r.code;
    EXPECT_EQ(attr_is_percent(data.env(), r.code), r.percent) << r.code;
  }
  // Equal sizes show that the tables hold no code beyond the listed rows. Unknown codes then give
  // an empty name and false, not an error.
  EXPECT_EQ(data.table("gdAttrName").size(), std::size(rows));
  EXPECT_EQ(data.table("gdAttrIsPercent").size(), std::size(rows));
  EXPECT_EQ(attr_name(data.env(), 29), "");
  EXPECT_EQ(attr_name(data.env(), 35), "");
  EXPECT_FALSE(attr_is_percent(data.env(), 35));
}

TEST_F(AttributeData, UpgradeChainAndMountEquipmentRows) {
  // Column 0 is the row's key and the others follow the order of fields, hence f + 1 below. Each
  // dstEquipId from 60011 to 60041 is the key of the next row, which makes the chain; 60000 leads
  // to 60010, apart from it.
  const int64_t upgrade[][8] = {{60001, 60011, 40000, 18, 10000, 0, 40014, 16},
                                {60011, 60021, 40001, 18, 20000, 4, 40014, 18},
                                {60021, 60031, 40002, 18, 30000, 5, 40014, 20},
                                {60031, 60041, 40003, 18, 40000, 6, 40014, 22},
                                {60041, 60051, 40004, 18, 50000, 8, 40014, 24},
                                {60000, 60010, 40000, 40, 10000, 0, 40014, 16}};
  const char* fields[] = {"dstEquipId", "reqItemId", "reqItemCnt", "reqGold", "reqEhLevel", "rebornreq", "reborncnt"};
  for (const auto& row : upgrade) {
    const Table& r = data.table("gdEquipUpgrade").get(row[0]).as_table();
    for (int f = 0; f < 7; ++f) EXPECT_EQ(r.get(fields[f]).as_number(), row[f + 1]) << row[0] << " " << fields[f];
  }
  const Table& jinjie = data.table("gdHorseEquipJinJie");
  ASSERT_EQ(jinjie.length(), 5);
  for (int64_t level = 1; level <= 5; ++level) {
    const Table& r = jinjie.get(level).as_table();
    EXPECT_EQ(r.get("Level").as_number(), level);
    EXPECT_EQ(r.get("ItemCfgID").as_number(), 40154);
    // The cost rises by 5 a level, from 10 items at level 1 to 30 at level 5.
    EXPECT_EQ(r.get("ItemCount").as_number(), 5 + 5 * level);
    EXPECT_EQ(r.get("Money").as_number(), 100000);
  }
}

TEST_F(AttributeData, WholeBodyAndSuitBonuses) {
  EXPECT_EQ(enhance_attribute_size(data.env()), 4);
  // The columns are the required level, then the amounts for codes 6, 8 and 10, for 30 and 31, for
  // 35, 39 and 37, for 41, and for 43.
  const int64_t steps[][8] = {{4, 15, 100, 100, 100, 100}, {5, 25, 300, 100, 100, 100},
                              {6, 40, 500, 200, 200, 200}, {7, 55, 500, 200, 200, 200}};
  for (int64_t s = 1; s <= 4; ++s) {
    SCOPED_TRACE(s);
    const auto& row = steps[s - 1];
    const Table& rec = data.table("gdEnhanceAttribute").get(s).as_table();
    EXPECT_EQ(rec.get("id").as_number(), s);
    EXPECT_EQ(rec.get("name").as_string(), "全身加成");
    EXPECT_EQ(rec.get("reqlvl").as_number(), row[0]);
    // The eight list entries give ten results, because an entry may name several codes and is then
    // expanded into one result per code.
    auto entries = read_attr_list(rec.get("attr").as_table(), "gdEnhanceAttribute");
    EXPECT_EQ(rec.get("attr").as_table().length(), 8);
    using Code = std::pair<int64_t, bool>;  // code, soul-stone bonus
    std::vector<Code> codes;
    for (const auto& e : entries) codes.emplace_back(e.type, e.isstone);
    // The order is checked too and is not numeric: 39 comes before 37. The amounts below are
    // matched to these codes by position.
    EXPECT_THAT(codes, ElementsAre(Code{6, false}, Code{8, false}, Code{10, false}, Code{30, false},
                                   Code{31, false}, Code{35, true}, Code{39, true}, Code{37, true},
                                   Code{41, true}, Code{43, true}));
    const double amounts[] = {double(row[1]), double(row[1]), double(row[1]), double(row[2]), double(row[2]),
                              double(row[3]), double(row[3]), double(row[3]), double(row[4]), double(row[5])};
    for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].data, amounts[i]) << i;
  }
  EXPECT_EQ(data.table("gdEnhanceAttribute").get(1).as_table().get("attr").as_table().get(1).as_table()
                .get("name").as_string(), "最大物理攻击+15");
  // This entry has the amount 100 and its label says 1%, so percentages are held in hundredths of
  // a percent.
  EXPECT_EQ(data.table("gdEnhanceAttribute").get(1).as_table().get("attr").as_table().get(4).as_table()
                .get("name").as_string(), "生命上限+1%");

  const Table& suit = data.table("gdSuitAttribute").get(999).as_table();
  EXPECT_EQ(suit.get("name").as_string(), "修罗灭天套装");
  EXPECT_EQ(suit.get("suitcnt").as_number(), 10);
  // Named fields and numbered entries share one table: the suit has its tiers from key 1 beside
  // name and suitcnt, and the tier has its entries beside cnt.
  const Table& tier = suit.get(1).as_table();
  EXPECT_EQ(tier.get("cnt").as_number(), 10);
  ASSERT_EQ(tier.length(), 4);
  std::vector<AttrAmount> got;
  for (int64_t i = 1; i <= 4; ++i) {
    const Table& entry = tier.get(i).as_table();
    EXPECT_EQ(entry.get("attrstring").as_string(), entry.get("attr").as_table().get("name").as_string());
    // A suit entry holds one attribute table, while read_attr_list takes a list, so the table is
    // wrapped in a list of one.
    TableRef list = TableRef::make();
    list->set(1, entry.get("attr"));
    for (const auto& a : attr_amounts(read_attr_list(*list, "suit"))) got.push_back(a);
  }
  // Four entries become eight amounts: the third, labelled +115 for all classes, covers codes 6,
  // 10 and 8, and the fourth, labelled 20%, gives 2000 to codes 35, 39 and 37.
  EXPECT_THAT(got, ElementsAre(AttrAmount{1, 8000}, AttrAmount{2, 8000}, AttrAmount{6, 115}, AttrAmount{10, 115},
                               AttrAmount{8, 115}, AttrAmount{35, 2000}, AttrAmount{39, 2000},
                               AttrAmount{37, 2000}));
  EXPECT_EQ(tier.get(3).as_table().get("attrstring").as_string(), "全职业最大攻击+115");
  EXPECT_EQ(tier.get(4).as_table().get("attrstring").as_string(), "魂石最大攻击+20%");
}

// An entry with data is one value even beside min and max; an entry without a code is skipped;
// codes up to 58 are absorbed and those above are not (nor is their enhancement bonus);
// enhancement adds to the maximum code of range entries only.
TEST_F(AttributeData, AbsorbedEquipment) {
  items();
  // At level 0 with multiplier 2, the range 3 to 7 of code 5 gives 6 for code 5 and 14 for code 6,
  // the code of the maximum. The single values double: 100 to 200, 50 to 100, 4 to 8.
  EXPECT_THAT(absorb_amounts(data.env(), 1, 0, 2),
              ElementsAre(AttrAmount{5, 6}, AttrAmount{6, 14}, AttrAmount{30, 200}, AttrAmount{1, 100},
                          AttrAmount{58, 8}));
  // The value for level 3 comes from the row with key 2, not key 3, and level 0 has none.
  const double row2 = *enhance_value(data.env(), 3);
  EXPECT_EQ(row2, data.table("gdEquipEnhance").get(2).as_table().get("enhanceValue").as_number());
  // The bonus is multiplied as well and is appended as a second amount for code 6. It is not
  // merged into the first, so a reader has to add them up.
  EXPECT_THAT(absorb_amounts(data.env(), 1, 3, 2),
              ElementsAre(AttrAmount{5, 6}, AttrAmount{6, 14}, AttrAmount{30, 200}, AttrAmount{1, 100},
                          AttrAmount{58, 8}, AttrAmount{6, row2 * 2}));
  // a level whose row is missing adds nothing beyond the item's own attributes
  EXPECT_EQ(absorb_amounts(data.env(), 1, 500, 2).size(), 5u);
  EXPECT_EQ(enhance_value(data.env(), 0), std::nullopt);
  // An item without attributes and an unknown item both give an empty list, even at level 3, since
  // there is no range for the bonus to raise.
  EXPECT_TRUE(absorb_amounts(data.env(), 2, 3, 2).empty());
  EXPECT_TRUE(absorb_amounts(data.env(), 404, 3, 2).empty());
  test::expect_data_error([&] { absorb_amounts(data.env(), 4, 0, 2); },
                          {"data/item_data gdItems[4].attr entry, key 1, field 'max'"});
}

TEST(AttributeList, BadEntriesAreRefused) {
  struct Case {
    const char* list;
    const char* message;
  };
  // The caller's label opens each message, and the key is the entry's position in the list. With
  // neither data nor a maximum, it is data that is reported as missing.
  const Case cases[] = {
      {"{{type = 5, min = 1, max = 'x'}}", "where entry, key 1, field 'max': expected a number"},
      {"{{type = 1}}", "where entry, key 1, field 'data': missing"},
      {"{{type = 1, data = 2}, 7}", "where, entry 2: expected an attribute entry table"},
      {"{{typetable = {6, 'x'}, data = 1}}", "where entry, key 1, field 'typetable'"},
  };
  for (const Case& c : cases) {
    // The parsed value is kept in a variable because the table reference passed on below points
    // into it.
    Value list = parse_value(c.list, "fixture");
    SCOPED_TRACE(c.list);
    test::expect_data_error([&] { read_attr_list(list.as_table(), "where"); }, {c.message});
  }
}

// gdAttrName, gdAttrIsPercent and gdHorseEquipJinJie are replaced by a reload; the other tables of
// both modules are kept with their run-time rows.
TEST_F(AttributeData, ReloadBehaviour) {
  const char* replaced[] = {"gdAttrName", "gdAttrIsPercent", "gdHorseEquipJinJie"};
  const char* kept_ex[] = {"gdEquipUpgrade", "gdEquipEnhance", "gdItemRepair", "gdEquipEvaluate", "gdItemMerge",
                           "gdItemStoneTransform", "gdItemReBorn", "gdtgtItemMergeType", "gdsrcItemMergeType",
                           "gddescription", "gdWingEnhance", "gdBestEvaluate", "gdOpenMagicWeapon", "gdFootUp",
                           "gdFuMo", "gdFuMoEnhance", "gdHorseBaseStats", "gdHorsePeiYang", "gdHorseJinJie",
                           "gdHorseEquipBaseStats", "gdHorseEquipQiangHua"};
  const char* kept_attr[] = {"gdEnhanceAttribute", "gdSuitAttribute", "gdStoneAttribute", "gdEvolutionAttribute",
                             "gdEvolutionCondition"};
  std::map<std::string, TableRef> before;
  for (auto* n : replaced) before[n] = data.env().table(n);
  for (auto* n : kept_ex) before[n] = data.env().table(n);
  for (auto* n : kept_attr) before[n] = data.env().table(n);
  for (auto& [name, t] : before) {
    ASSERT_TRUE(t) << name;
    // The mark is written through the reference into the table the environment is using, so it
    // survives exactly when that table does.
    t->set("runtime", true);
  }
  data.reload("data/item_data_ex");
  data.reload("data/attribute_data");
  for (auto* n : replaced) {
    EXPECT_FALSE(data.env().table(n) == before[n]) << n;
    EXPECT_FALSE(data.env().table(n)->has("runtime")) << n;
  }
  // The two arrays differ in length and so in type; spans give them a common type to loop over.
  for (auto& group : {std::span<const char* const>(kept_ex), std::span<const char* const>(kept_attr)})
    for (auto* n : group) {
      // Identity matters as well as content: code that took a kept table before the reload still
      // shares it with the environment afterwards.
      EXPECT_TRUE(data.env().table(n) == before[n]) << n;
      EXPECT_TRUE(data.env().table(n)->has("runtime")) << n;
    }
  // The lookups go through the environment again and so find the new name table, while the kept
  // table still has its four steps.
  EXPECT_EQ(attr_name(data.env(), 1), "生命上限");
  EXPECT_EQ(enhance_attribute_size(data.env()), 4);
}

}  // namespace
}  // namespace rpg::design
