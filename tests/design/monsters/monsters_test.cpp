/*
 * Checks monster records in two ways: against the shipped monster module, through the MonsterData
 * fixture, and against small tables written as text into a bare Env. A MonsterRecord is found by
 * id and then read field by field, either through its accessors or through the raw table behind
 * it. The tests cover the values themselves, the fallbacks for absent fields, the errors for
 * fields of the wrong type, and a reload that must keep the same table objects.
 */
#include "design/monsters/monsters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/content_fixture.h"
#include "support/data_error.h"
#include "table/text.h"

namespace rpg::design {
namespace {

using ::testing::HasSubstr;

class MonsterData : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the records changed by the reload test are
  // not seen by the others.
  test::ClientData data{{"data/monster_data"}};
  // Turns an empty lookup into an exception, so tests can use the record inline; GoogleTest
  // reports the exception as a failure of the running test.
  MonsterRecord monster(int64_t id) {
    auto m = MonsterRecord::find(data.env(), id);
    if (!m) throw std::runtime_error("no monster " + std::to_string(id));
    return *m;
  }
};

TEST_F(MonsterData, RowsAsGiven) {
  struct Row {
    int64_t id;
    const char* name;
    const char* anim;
    int64_t lvl, exp, hp;
    // Each two-element array is the low and high end of a range. They are doubles because they are
    // compared with attribute amounts further down.
    double pdef[2], mdef[2], patk[2], matk[2], hit, dodge, mhit, mdodge;
    int64_t skill, atk, move, track, boss, atkmode;
    const char* reward;
    int64_t range;
  };
  const Row rows[] = {
      {1, "黑衣刺客", "g_216", 3, 20, 6, {0, 1}, {0, 1}, {0, 1}, {0, 1}, 0, 5, 2000, 500, 1001, 2000, 10000, 1000, 0, 0, "0-10级怪", 4},
      {2, "石灵", "g_211", 4, 20, 8, {0, 1}, {0, 1}, {0, 2}, {0, 2}, 0, 5, 2000, 500, 1001, 2000, 10000, 1000, 0, 1, "0-10级怪", 4},
      {3, "野狗", "g_231", 5, 30, 9, {0, 1}, {0, 1}, {1, 2}, {1, 2}, 0, 5, 2000, 500, 1001, 2000, 10000, 1000, 0, 1, "0-10级怪", 4},
      {4, "小竹妖", "g_212", 8, 40, 10, {0, 1}, {0, 1}, {1, 3}, {1, 3}, 0, 5, 2000, 500, 1001, 2000, 10000, 1000, 0, 1, "0-10级怪", 4},
      {5315, "火龙蛟残影", "g_122", 75, 1, 328656, {100, 200}, {100, 200}, {798, 1772}, {798, 1772}, 7, 6, 2000, 1000, 1007, 1000, 1000, 750, 1, 0, "亢金龙残影", 5},
  };
  for (const Row& r : rows) {
    // Adds the monster id to each failure in this pass, as the expectations below don't name it
    // themselves.
    SCOPED_TRACE(r.id);
    MonsterRecord m = monster(r.id);
    const Table& t = m.table();
    EXPECT_EQ(t.get("id").as_number(), r.id);
    EXPECT_EQ(m.name(), r.name);
    EXPECT_EQ(t.get("anim").as_string(), r.anim);
    EXPECT_EQ(m.lvl(), r.lvl);
    EXPECT_EQ(m.exp(), r.exp);
    EXPECT_EQ(t.get("defaultskill").as_number(), r.skill);
    EXPECT_EQ(t.get("intervalattack").as_number(), r.atk);
    EXPECT_EQ(t.get("intervalmove").as_number(), r.move);
    EXPECT_EQ(t.get("intervaltrack").as_number(), r.track);
    EXPECT_EQ(m.isBoss(), r.boss);
    EXPECT_EQ(t.get("atkmode").as_number(), r.atkmode);
    EXPECT_EQ(m.aselectfail(), 0);
    EXPECT_EQ(m.reward(), r.reward);
    EXPECT_EQ(t.get("searchrange").as_number(), r.range);
    // codes 1, 11, 13, 5, 7 (ranges fill c and c + 1), then 17 to 20
    const std::vector<AttrAmount> expected = {
        {1, double(r.hp)}, {11, r.pdef[0]}, {12, r.pdef[1]}, {13, r.mdef[0]}, {14, r.mdef[1]},
        {5, r.patk[0]},    {6, r.patk[1]},  {7, r.matk[0]},  {8, r.matk[1]},  {17, r.hit},
        {18, r.dodge},     {19, r.mhit},    {20, r.mdodge}};
    // Comparing the whole list pins its order and rules out extra entries. Monster 5315 must begin
    // {1, 328656}, {11, 100}, {12, 200}, and its attack range 798 to 1772 lands on codes 5 and 6.
    EXPECT_EQ(attr_amounts(m.attr()), expected);
  }
  SkillEffect effect = monster(5315).skill_effect();
  EXPECT_EQ(effect.offset_y, 60);
  EXPECT_EQ(effect.offset_x, 0);
  EXPECT_EQ(effect.name, "e_506");
}

TEST_F(MonsterData, ClientDefaultsForAbsentFields) {
  MonsterRecord m = monster(1);
  // The fallbacks differ by field: scale reads 1, while isplant and the offsets read 0 and the
  // effect name is empty. One common default would not do.
  EXPECT_EQ(m.scale(), 1);
  EXPECT_EQ(m.isplant(), 0);
  SkillEffect none = m.skill_effect();
  EXPECT_EQ(none.offset_y, 0);
  EXPECT_EQ(none.offset_x, 0);
  EXPECT_EQ(none.name, "");
  EXPECT_EQ(m.hit_point().offset_y, 0);
  EXPECT_EQ(m.hit_point().offset_x, 0);
  // An unknown id gives an empty result and no error; the fixture's monster() relies on that.
  EXPECT_FALSE(MonsterRecord::find(data.env(), 999999));
}

// The skill effect is y before x, and the hit point likewise.
TEST(MonsterRecordView, OffsetsComeYBeforeX) {
  // No module is loaded here. The lookup finds its records through the global name gdMonsters, so
  // a table of that name in a bare Env is enough.
  Env env;
  run_text(R"(gdMonsters = {[7] = {id = 7, skillEffect = "e_1", skillOffsetX = 3, skillOffsetY = 9,
             InjuredOffsetX = -4, InjuredOffsetY = 20, scale = 1.5}})", "fixture", env);
  auto m = MonsterRecord::find(env, 7);
  ASSERT_TRUE(m);
  // The four offsets 9, 3, 20 and -4 all differ, so swapping x with y, or the skill offsets with
  // the hit point's, fails the test.
  EXPECT_EQ(m->skill_effect().offset_y, 9);
  EXPECT_EQ(m->skill_effect().offset_x, 3);
  EXPECT_EQ(m->hit_point().offset_y, 20);
  EXPECT_EQ(m->hit_point().offset_x, -4);
  EXPECT_EQ(m->scale(), 1.5);
  EXPECT_EQ(m->reward(), std::nullopt);
}

TEST(MonsterRecordView, WrongFieldTypesNameModuleKeyAndField) {
  Env env;
  run_text(R"(gdMonsters = {[7] = {id = 7, lvl = "5", exp = "many", attr = {{type = 5, min = "1", max = 2}}},
             [8] = "not a record"})", "fixture", env);
  // Finding record 7 succeeds although its fields are wrong, because a field is checked when it is
  // read. Record 8 is not a table at all, so there the lookup itself throws.
  auto m = MonsterRecord::find(env, 7);
  ASSERT_TRUE(m);
  // The text "5" would convert to a number, yet it must still be refused.
  EXPECT_THAT(test::data_error_message([&] { m->lvl(); }), HasSubstr("data/monster_data gdMonsters, key 7, field 'lvl'"));
  EXPECT_THAT(test::data_error_message([&] { m->exp(); }), HasSubstr("data/monster_data gdMonsters, key 7, field 'exp'"));
  EXPECT_THAT(test::data_error_message([&] { m->attr(); }), HasSubstr("gdMonsters[7].attr entry, key 1, field 'min'"));
  EXPECT_THAT(test::data_error_message([&] { MonsterRecord::find(env, 8); }), HasSubstr("data/monster_data gdMonsters, key 8"));
}

TEST_F(MonsterData, BossLevelByName) {
  EXPECT_EQ(boss_level_by_name(data.env(), "火龙蛟残影"), 75);
  // An unknown name yields nil, which a caller can tell apart from a level of 0.
  EXPECT_EQ(boss_level_by_name(data.env(), "无此怪物"), Value());
}

// Every monster that the combat rules, the maps, the spawn index and the quests name has a record.
TEST_F(MonsterData, MonstersNamedByTheRulesExist) {
  const int64_t ids[] = {1,    2,    3,    4,    5,    6,    7,    8,    9,    10,   11,   12,   13,   14,
                         15,   16,   17,   18,   22,   75,   195,  197,  198,  207,  285,  1120, 1124, 1125,
                         1126, 1127, 1128, 1129, 1130, 2016, 2017, 2112, 2131, 2150, 2151, 2200, 2201, 5315};
  for (int64_t id : ids) {
    SCOPED_TRACE(id);
    // A missing record throws out of the loop, so the ids after it go unchecked in that run.
    MonsterRecord m = monster(id);
    EXPECT_EQ(m.table().get("id").as_number(), id);
    EXPECT_FALSE(m.name().empty());
    EXPECT_FALSE(m.attr().empty());
    EXPECT_TRUE(m.reward());
  }
  EXPECT_EQ(monster(285).isBoss(), 1);
  EXPECT_EQ(monster(2112).name(), "曼戈城统领");
}

// Both tables are kept by a reload: records added at run time stay, records of the file are
// written again.
TEST_F(MonsterData, ReloadKeepsTheTables) {
  // Taken before the reload so that the same table objects can be looked for afterwards.
  TableRef monsters = data.env().table("gdMonsters");
  TableRef rewards = data.env().table("gdMonstersReward");
  ASSERT_TRUE(monsters && rewards);
  EXPECT_TRUE(rewards->empty());
  // Three kinds of change before the reload: a record under a new key, a changed field in a record
  // of the file, and an entry in a table the file leaves empty. The first and last must survive,
  // and the name must return to the file's value.
  monsters->set(90001, TableRef::make());
  monsters->get(1).as_table().set("name", "改名");
  rewards->set(1, 1);
  data.reload("data/monster_data");
  EXPECT_TRUE(data.env().table("gdMonsters") == monsters);
  EXPECT_TRUE(data.env().table("gdMonstersReward") == rewards);
  EXPECT_TRUE(monsters->has(Value(90001)));
  EXPECT_TRUE(rewards->has(Value(1)));
  EXPECT_EQ(monster(1).name(), "黑衣刺客");
}

}  // namespace
}  // namespace rpg::design
