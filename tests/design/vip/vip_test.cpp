/*
 * Checks the VIP privilege records, the texts built from them and the member cards. The fixture
 * loads one content module, and its helper reads a privilege through the environment and the host,
 * which collects the error lines. Descriptions are derived data: step_vip_data builds them from
 * the records in the order given by gdVIPEnum, so a test that edits a record has to run that step
 * before it reads the text. Values of the wrong type surface as data errors, whereas unknown
 * levels and fields simply read as 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/record.h"
#include "design/vip/vip.h"
#include "support/data_error.h"
#include "support/content_fixture.h"

namespace rpg {
namespace {

class Vip : public ::testing::Test {
 protected:
  test::ClientData data{{"data/vip_data"}};
  Env& env() { return data.env(); }
  Host& host() { return data.client(); }
  // Passes the host along because an unknown level is reported there as an error line and not
  // thrown.
  double vip(int64_t level, std::string_view key) {
    return design::g_get_vip_data(env(), host(), level, key);
  }
};

TEST_F(Vip, PrivilegeValuesByLevel) {
  struct Case {
    int64_t level;
    const char* key;
    double value;
  };
  // A value of -1 is a marker and not an amount: for shoescnt it means unlimited use, and for
  // sportscd no waiting time at all. Code that adds or compares these fields has to handle it
  // first. Zero means that the level lacks the privilege.
  const Case cases[] = {
      {1, "lvl", 1},          {10, "lvl", 10},           {1, "attradd", 0.5},
      {3, "attradd", 1.5},    {10, "attradd", 16},       {5, "killmonster", 15},
      {5, "shoescnt", 100},   {6, "shoescnt", -1},       {7, "sportscd", 60},
      {8, "sportscd", -1},    {1, "sportscd", 0},        {6, "registerexcnt", 5},
      {7, "registerexcnt", 5}, {4, "onkeypetlvlup", 1},  {3, "onkeypetlvlup", 0},
      {6, "godwelfareexcnt", 1}, {10, "godwelfareexcnt", 5}, {9, "registeex", 1},
      {8, "clearredname", 1}, {10, "warehouseadd", 3},   {4, "buffid", 50004},
      {8, "money", 0},        {9, "money", 5000},        {10, "money", 50000},
  };
  for (const Case& c : cases) EXPECT_EQ(vip(c.level, c.key), c.value) << c.level << " " << c.key;
  EXPECT_EQ(vip(1, "nosuchfield"), 0);
  // The unknown field above read as 0 without a report. This check has to come before the unknown
  // levels, which add one line per call.
  EXPECT_TRUE(data.client().error_lines().empty());
  // No VIP and levels above 10 have no record.
  EXPECT_EQ(vip(0, "praycnt"), 0);
  EXPECT_EQ(vip(11, "praycnt"), 0);
  EXPECT_EQ(data.client().error_lines(),
            (std::vector<std::string>{"g_get_vip_data, unknown vipLevel:0",
                                      "g_get_vip_data, unknown vipLevel:11"}));
}

TEST_F(Vip, PrivilegeOrderNamesEveryPrivilegeField) {
  const Table& order = data.table("gdVIPEnum");
  const std::vector<std::string> want = {
      "attradd",    "registerexcnt", "godwelfareexcnt", "autoregiste", "registeex", "killmonster",
      "shoescnt",   "warehouseadd",  "sportscd",        "moneyquest",  "honorquest", "expquest",
      "escortbelle", "onkeypetlvlup", "praycnt",         "clearredname"};
  ASSERT_EQ(order.size(), want.size());
  // The list starts at key 1, hence i + 1. Its order matters, because the description lines follow
  // it.
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(order.get(i + 1), Value(want[i])) << i + 1;
  // Every record holds the privileges plus lvl, buffid and money, and nothing else.
  const Table& levels = data.table("gdVIP");
  EXPECT_EQ(levels.size(), 10u);
  // 16 privileges and 3 further fields make 19 entries per record. A new privilege has to be added
  // to the ten records and to gdVIPEnum alike.
  for (int64_t lv = 1; lv <= 10; ++lv) EXPECT_EQ(levels.get(lv).as_table().size(), want.size() + 3);
}

TEST_F(Vip, DescriptionHasTheStatedLineCounts) {
  EXPECT_EQ(design::g_get_vip_desc(env(), 1),
            "立即可享受该级加成\n"
            "1、VIP1全属性加成0.5%\n"
            "2、VIP1刷怪经验+1%\n"
            "3、VIP1每日免费使用小飞鞋10次\n"
            "4、VIP1每日上香次数+2");
  // Numbered lines per level: 4 at level 1 and 14 at levels 9 and 10.
  const size_t numbered[] = {4, 6, 6, 8, 9, 10, 12, 13, 14, 14};
  for (int64_t lv = 1; lv <= 10; ++lv) {
    SCOPED_TRACE(lv);
    const std::vector<std::string> lines = design::vip_desc_lines(env(), lv);
    ASSERT_EQ(lines.size(), numbered[lv - 1] + 1);
    // Levels 1 to 8 share one heading. Levels 9 and 10 name the recharge total they require
    // instead.
    EXPECT_EQ(lines[0] == "立即可享受该级加成", lv <= 8);
    for (size_t i = 1; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].rfind(std::to_string(i) + "、VIP" + std::to_string(lv), 0), 0u) << lines[i];
    }
    std::string joined = lines[0];
    for (size_t i = 1; i < lines.size(); ++i) joined += "\n" + lines[i];
    // The full text is the lines joined by line breaks, with none at the end.
    EXPECT_EQ(design::g_get_vip_desc(env(), lv), joined);
  }
  EXPECT_EQ(design::vip_desc_lines(env(), 9)[0], "累计充值5000元宝即可享受该级加成");
  EXPECT_EQ(design::vip_desc_lines(env(), 10)[0], "累计充值50000元宝即可享受该级加成");
  // Unlimited counts and the shared daily-quest line.
  const std::vector<std::string> six = design::vip_desc_lines(env(), 6);
  EXPECT_EQ(six[5], "5、VIP6每日免费使用小飞鞋不限次数");
  EXPECT_EQ(six[6], "6、VIP6战力竞技冷却时间减少40%");
  const std::vector<std::string> eight = design::vip_desc_lines(env(), 8);
  EXPECT_EQ(eight[8], "8、VIP8战力竞技无冷却时间");
  // The three quest counts share one numbered line, and a count of zero is left out of it: level 1
  // with just expquest set shows that part alone.
  EXPECT_EQ(eight[9], "9、VIP8每日金币任务+2次、真元任务+2次、经验任务+2次");
  EXPECT_EQ(design::g_get_vip_desc(env(), 0), "");
  EXPECT_EQ(design::g_get_vip_desc(env(), 11), "");
  EXPECT_TRUE(design::vip_desc_lines(env(), 11).empty());
}

TEST_F(Vip, DescriptionFollowsTheRecordItIsBuiltFrom) {
  // Refers to the live record, so the edits below change the loaded table itself.
  Table& one = env().table("gdVIP")->get(1).as_table();
  one.set("attradd", 0);
  one.set("expquest", 3);
  one.set("shoescnt", -1);
  // Builds the texts again from the edited record. The line for attradd, now 0, disappears and the
  // numbers close up, so killmonster moves from 2 to 1. The new expquest line comes after
  // shoescnt, as in gdVIPEnum.
  design::step_vip_data(data.layer());
  EXPECT_EQ(design::g_get_vip_desc(env(), 1),
            "立即可享受该级加成\n"
            "1、VIP1刷怪经验+1%\n"
            "2、VIP1每日免费使用小飞鞋不限次数\n"
            "3、VIP1每日经验任务+3次\n"
            "4、VIP1每日上香次数+2");
}

TEST_F(Vip, MemberCards) {
  const Table& cards = data.table("gdMemberCard");
  ASSERT_EQ(cards.size(), 2u);
  struct Want {
    int64_t id, buff, killmonster, price, buy_gold, day_each;
    const char* desc;
  };
  const Want want[] = {
      {1, 50011, 10, 28, 25888, 1288, "[c1、刷怪经验+10%]\n[c2、每日原地复活+1]\n[c3、强化成功率+5%]\n"},
      {2, 50012, 15, 50, 68888, 2888, "[c1、刷怪经验+15%]\n[c2、每日原地复活+1]\n[c3、强化成功率+5%]\n"},
  };
  for (const Want& w : want) {
    SCOPED_TRACE(w.id);
    const Table& c = cards.get(w.id).as_table();
    EXPECT_EQ(c.get("buff"), Value(w.buff));
    EXPECT_EQ(c.get("killmonster"), Value(w.killmonster));
    EXPECT_EQ(c.get("enhance"), Value(5));
    EXPECT_EQ(c.get("freerevive"), Value(1));
    EXPECT_EQ(c.get("price"), Value(w.price));
    const Table& buy = c.get("buyReward").as_table();
    ASSERT_EQ(buy.length(), 1);
    EXPECT_EQ(buy.get(1).as_table().get("iid"), Value(3));
    EXPECT_EQ(buy.get(1).as_table().get("count"), Value(w.buy_gold));
    const Table& day = c.get("dayReward").as_table();
    ASSERT_EQ(day.length(), 2);
    EXPECT_EQ(day.get(1).as_table().get("iid"), Value(3));
    EXPECT_EQ(day.get(2).as_table().get("iid"), Value(4));
    EXPECT_EQ(day.get(1).as_table().get("count"), Value(w.day_each));
    EXPECT_EQ(day.get(2).as_table().get("count"), Value(w.day_each));
    // The text repeats killmonster, freerevive and enhance as written numbers, so changing one of
    // these fields also means changing the text expected here. Unlike the VIP descriptions, it
    // ends with a line break.
    EXPECT_EQ(c.get("desc"), Value(w.desc));
  }
}

TEST_F(Vip, WrongFieldTypesAreDataErrors) {
  env().table("gdVIP")->get(3).as_table().set("attradd", "1.5");
  // The text "1.5" is not converted to a number; the lookup and the description both refuse it.
  EXPECT_THROW(vip(3, "attradd"), DataError);
  EXPECT_THROW(design::vip_desc_lines(env(), 3), DataError);
  // Key 17 extends the list of 16 with a name that has no description.
  env().table("gdVIPEnum")->set(17, "flying");
  test::expect_data_error([&] { design::step_vip_data(data.layer()); }, {"gdVIP"});
  // A privilege name the descriptions do not know is named in the error.
  env().table("gdVIP")->get(3).as_table().set("attradd", 1.5);
  // The record of level 1 was never changed, so the unknown name alone causes this error.
  EXPECT_THROW(design::vip_desc_lines(env(), 1), DataError);
}

TEST_F(Vip, ReloadReplacesAllFourTables) {
  const char* names[] = {"gdVIP", "gdVIPEnum", "gdVIPDesc", "gdMemberCard"};
  std::vector<TableRef> before;
  for (const char* n : names) {
    before.push_back(env().table(n));
    before.back()->set("added", 1);
  }
  // Copied before the reload, so the later comparison shows that the descriptions are built again
  // with the same text and not left empty.
  const std::string desc = design::g_get_vip_desc(env(), 9);
  data.reload("data/vip_data");
  for (size_t i = 0; i < before.size(); ++i) {
    SCOPED_TRACE(names[i]);
    TableRef now = env().table(names[i]);
    // Stops here if a table is missing after the reload, before the pointer is used below.
    ASSERT_TRUE(now);
    EXPECT_NE(now, before[i]);
    EXPECT_FALSE(now->has("added"));
  }
  EXPECT_EQ(design::g_get_vip_desc(env(), 9), desc);
  EXPECT_EQ(data.table("gdVIPDesc").size(), 10u);
}

}  // namespace
}  // namespace rpg
