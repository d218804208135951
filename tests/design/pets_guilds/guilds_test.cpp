// Guild tables: levels and prayers, prayer experience, offices, auras, the exploration draw and welfare, bad field types, and what a reload keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "core/record.h"
#include "design/pets_guilds/guilds.h"
#include "design/scratch_content.h"
#include "support/content_fixture.h"
#include "support/data_error.h"
#include "table/text.h"

namespace rpg::design {
namespace {

// Each test loads the guild module into an environment of its own here, so a table that one test
// patches or removes does not reach the next. The tests call the typed readers with an environment
// and a key, then compare the record, or its absence, with literal values. Order matters inside a
// test: patches made with apply stay until a reload, so each read sees the patches before it, and
// the reload test has to take its table handles first.
test::ClientData load_guilds() { return test::ClientData({"data/guild_data"}); }

TEST(GuildTables, LevelsPrayersAndOffices) {
  auto data = load_guilds();
  const Env& env = data.env();

  // Members grow by 5 and prayers by 3 a level, so level 1 gives 30 and 20, and level 20 gives 125
  // and 77. The ASSERT ends the test before an empty row is dereferenced.
  for (int64_t l = 1; l <= 20; ++l) {
    auto row = guild_level(env, l);
    ASSERT_TRUE(row) << l;
    EXPECT_EQ(row->level, l);
    EXPECT_EQ(row->maxmember, 25 + 5 * l) << l;
    EXPECT_EQ(row->praycnt, 17 + 3 * l) << l;
    EXPECT_EQ(guild_pray_count(env, l), row->praycnt);
  }
  EXPECT_EQ(guild_level(env, 20)->maxmember, 125);
  EXPECT_EQ(guild_pray_count(env, 20), 77);
  EXPECT_EQ(guild_pray_count(env, 1), 20);
  // A level without a row gives an empty record from guild_level but a plain 0 from
  // guild_pray_count, so callers of the second cannot tell a missing level from a count of zero.
  EXPECT_FALSE(guild_level(env, 0));
  EXPECT_EQ(guild_pray_count(env, 0), 0);
  EXPECT_EQ(guild_pray_count(env, 21), 0);

  struct Job {
    int64_t job;
    const char* nickname;
    int64_t count;
  };
  // Job 0 is a real key with its own row, so the lookup must not take zero for "no office". Job 4
  // is the first key past the rows.
  for (Job j : {Job{0, "普通会员", 1}, Job{1, "首领", 2}, Job{2, "副首领", 2}, Job{3, "精英", 1}}) {
    auto r = guild_job_reward(env, j.job);
    ASSERT_TRUE(r) << j.job;
    EXPECT_EQ(r->job, j.job);
    EXPECT_EQ(r->nickname, j.nickname);
    EXPECT_EQ(r->reward, 40048);
    EXPECT_EQ(r->count, j.count);
  }
  EXPECT_FALSE(guild_job_reward(env, 4));
}

TEST(GuildTables, PrayerExperienceByLevelAndOffering) {
  auto data = load_guilds();
  const Env& env = data.env();

  struct Case {
    int64_t level, kind;
    double exp;
  };
  // Level 75 with honour gives 1.5 * 1347894 = 2021841, the value of level 70. Levels below 30
  // give 0 and not an error. Kinds 7 and -1 are not refused either: both give 428252 at level 50.
  const Case cases[] = {
      {75, kPrayHonour, 2021841},  // lowered to 70
      {80, kPrayMoney, 1347894},   {70, 2, 2695788},   {29, kPrayMoney, 0},  {29, 2, 0},
      {30, kPrayMoney, 13596},     {30, kPrayHonour, 20394}, {30, 2, 27192}, {50, 7, 428252},
      {50, -1, 428252},            {44, kPrayMoney, 115000}, {0, kPrayMoney, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(guild_pray_exp(env, c.level, c.kind), c.exp) << c.level << " kind " << c.kind;

  // every row: honour 1.5 and gold 2 times money, growing with the level
  double last = 0;
  // Since last starts at 0, the first row must be positive as well. The exact comparisons hold
  // because whole numbers of this size times 1.5 or 2 have no rounding error in a double.
  for (int64_t l = 30; l <= 70; ++l) {
    const double money = guild_pray_exp(env, l, kPrayMoney);
    EXPECT_GT(money, last) << l;
    EXPECT_EQ(guild_pray_exp(env, l, kPrayHonour), 1.5 * money) << l;
    EXPECT_EQ(guild_pray_exp(env, l, 2), 2 * money) << l;
    EXPECT_EQ(data.table("gdGuildPrayExp").get(l).as_table().get("lvl"), Value(l));
    last = money;
  }
  // 70 - 30 + 1 = 41, so the loop has visited the whole table and no row lies outside the range
  // the reader uses.
  EXPECT_EQ(data.table("gdGuildPrayExp").size(), 41u);
}

TEST(GuildTables, AurasExplorationAndWelfare) {
  auto data = load_guilds();
  Env& env = data.env();

  struct Aura {
    int64_t index;
    const char* name;
    const char* type;
    double amount;
    const char* desc;
    int64_t time;
  };
  const Aura auras[] = {
      {1, "嗜血光环", "伤害输出", 10, "伤害输出+10%", 10},     {2, "圣盾光环", "最大物理防御", 50, "最大物理防御+50", 10},
      {3, "神赐光环", "最大魔法防御", 50, "最大魔法防御+50", 10}, {4, "永恒光环", "生命值上限", 5, "生命值上限+5%", 10},
      {5, "秘法光环", "魔法值上限", 5, "魔法值上限+5%", 10},     {6, "先祖光环", "杀怪经验", 20, "杀怪经验+20%", 30},
  };
  for (const Aura& a : auras) {
    auto g = guild_aura(env, a.index);
    ASSERT_TRUE(g) << a.index;
    EXPECT_EQ(g->name, a.name);
    EXPECT_EQ(g->bufftype, a.type);
    EXPECT_EQ(g->buffdata, a.amount);
    EXPECT_EQ(g->buffdesc, a.desc);
    EXPECT_EQ(g->cost, 100000);
    // The gene id follows from the aura's index: aura 6 must name gene 70006.
    EXPECT_EQ(g->gene_id, 70000 + a.index);
    EXPECT_EQ(g->time, a.time);
  }
  EXPECT_FALSE(guild_aura(env, 0));
  EXPECT_FALSE(guild_aura(env, 7));
  EXPECT_EQ(guild_aura_count(env), 6);

  struct Count {
    int64_t level, count;
  };
  for (Count c : {Count{1, 6}, Count{2, 6}, Count{3, 7}, Count{7, 9}, Count{19, 15}, Count{20, 15}, Count{0, 0},
                  Count{21, 0}})
    EXPECT_EQ(guild_exploration_count(env, c.level), c.count) << c.level;
  // The division drops the remainder, so the count rises on odd levels: levels 1 and 2 give 5 + 1
  // = 6, level 3 gives 5 + 2 = 7, and levels 19 and 20 both give 5 + 10 = 15.
  for (int64_t l = 1; l <= 20; ++l) EXPECT_EQ(guild_exploration_count(env, l), 5 + (l + 1) / 2) << l;

  auto groups = guild_exploration_groups(env);
  ASSERT_EQ(groups.size(), 10u);
  // Ten groups of 10 add up to 100, and so do the weights inside each group. A changed weight
  // therefore needs a matching change in another item of the same group.
  for (const auto& g : groups) {
    EXPECT_EQ(g.probability, 10) << g.group;
    double sum = 0;
    for (const auto& i : g.items) sum += i.weight;
    EXPECT_EQ(sum, 100) << g.group;
  }
  // Positions count from 0 while group numbers start at 1. These checks also fix the order of the
  // items in a group: the last group starts with 30002 at weight 40 and has 30005 in third place.
  EXPECT_EQ(groups[0].group, 1);
  ASSERT_EQ(groups[0].items.size(), 1u);
  EXPECT_EQ(groups[0].items[0].item, 40053);
  ASSERT_EQ(groups[9].items.size(), 3u);
  EXPECT_EQ(groups[9].items[0].item, 30002);
  EXPECT_EQ(groups[9].items[0].weight, 40);
  EXPECT_EQ(groups[9].items[2].item, 30005);
  EXPECT_EQ(groups[7].items[1].item, 39029);
  EXPECT_EQ(groups[7].items[1].weight, 70);

  struct Welfare {
    int64_t row, item, cost, type, contribution;
  };
  for (Welfare w : {Welfare{1, 39043, 1000000, 1, 25}, Welfare{2, 30046, 1000000, 1, 25},
                    Welfare{3, 30003, 1000000, 1, 25}, Welfare{4, 30042, 100, 2, 50}}) {
    auto r = guild_welfare(env, w.row);
    ASSERT_TRUE(r) << w.row;
    EXPECT_EQ(r->item, w.item);
    EXPECT_EQ(r->cost, w.cost);
    EXPECT_EQ(r->cost_type, w.type);
    EXPECT_EQ(r->contribution, w.contribution);
  }
  EXPECT_FALSE(guild_welfare(env, 5));

  // without the aura table there are no auras; without the exploration table no counts or groups
  env.set("gdGuildGuanghuan", Value());
  env.set("gdGuildTanxian", Value());
  EXPECT_EQ(guild_aura_count(env), 0);
  EXPECT_EQ(guild_exploration_count(env, 7), 0);
  EXPECT_TRUE(guild_exploration_groups(env).empty());
}

TEST(GuildTables, WrongFieldTypesNameTableKeyAndField) {
  auto data = load_guilds();
  const Env& env = data.env();

  data.apply("gdGuildPrayExp[40].moneyexp = 'x'");
  test::expect_data_error([&] { guild_pray_exp(env, 40, kPrayMoney); }, {"gdGuildPrayExp", "key 40", "'moneyexp'"});
  EXPECT_EQ(guild_pray_exp(env, 40, kPrayHonour), 117798);  // the other fields still read
  // This fault stays in place when the groups of the same table are read below, so that read must
  // fail on its own broken field and name it.
  data.apply("gdGuildTanxian.count[3] = 'seven'");
  test::expect_data_error([&] { guild_exploration_count(env, 3); }, {"gdGuildTanxian", "count", "[3]"});
  data.apply("gdGuildTanxian.items[4][30017].probability = {}");
  test::expect_data_error([&] { guild_exploration_groups(env); }, {"gdGuildTanxian", "'[4][30017].probability'"});
  // The shipped value for level 5 is 17 + 3 * 5 = 32. With 32.5 the field is still a number, so
  // the reader fails because the count is not whole.
  data.apply("gdGuilddata[5].praycnt = 32.5");
  test::expect_data_error([&] { guild_pray_count(env, 5); }, {"gdGuilddata", "key 5", "'praycnt'"});
  data.apply("gdGuildGuanghuan[2].buffdesc = 50");
  test::expect_data_error([&] { guild_aura(env, 2); }, {"gdGuildGuanghuan", "key 2", "'buffdesc'"});

  test::ScratchContent dir("guilds");
  // Here the load itself has to fail, before a reader is called. The cost is text made of digits,
  // which must be refused and not converted.
  dir.write("data/guild_data", "gdGuildWelfare = { [1] = {item = 39043, cost = '1000000', cost_type = 1} }\n");
  std::string why = dir.load_failure("data/guild_data");
  EXPECT_NE(why.find("gdGuildWelfare"), std::string::npos) << why;
  EXPECT_NE(why.find("'cost'"), std::string::npos) << why;
}

TEST(GuildTables, ReloadKeepsTheLevelsAndReplacesTheOtherTables) {
  auto data = load_guilds();
  Env& env = data.env();
  TableRef levels = env.table("gdGuilddata");
  const char* others[] = {"gdGuildJobReward", "gdGuildPrayExp", "gdGuildBuild", "gdGuildGuanghuan",
                          "gdGuildTanxian", "gdGuildWelfare"};
  std::vector<TableRef> old;
  for (const char* name : others) old.push_back(env.table(name));
  data.apply("gdGuilddata[21] = {level = 21, maxmember = 130, praycnt = 80}  gdGuilddata[1].praycnt = 99 "
              "gdGuildJobReward[4] = {job = 4}  gdGuildPrayExp[71] = {moneyexp = 1}  gdGuildWelfare[5] = {item = 1}");

  data.reload("data/guild_data");

  EXPECT_EQ(env.table("gdGuilddata"), levels);
  EXPECT_EQ(guild_pray_count(env, 21), 80);  // a level the module does not write is kept
  EXPECT_EQ(guild_pray_count(env, 1), 20);   // the module's own levels are written again
  // Some of these tables, such as gdGuildBuild, were not patched, so a difference from the old
  // handle means another table object and not other contents.
  for (size_t i = 0; i < old.size(); ++i) EXPECT_NE(env.table(others[i]), old[i]) << others[i];
  EXPECT_FALSE(guild_job_reward(env, 4));
  EXPECT_FALSE(guild_welfare(env, 5));
  EXPECT_TRUE(old[0]->has(Value(4)));  // the old holder keeps the old table
  // Level 75 is again lowered to 70 and does not pick up the 1 planted in row 71.
  EXPECT_EQ(guild_pray_exp(env, 75, kPrayMoney), 1347894);
}

}  // namespace
}  // namespace rpg::design
