// The boss dungeons: `mjfy`'s drawn boss and second boss, `msfy`'s shuffled four, the row's
// bosses, flags and dungeon state, and the phases, piglets and clones of `gjd` and `wzsx`.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "dungeon_support.h"

namespace rpg {
namespace {

constexpr int32_t kHP = 3;
using Bosses = test::Dungeon;

TEST_F(Bosses, MjfyBringsASecondBossAtEachOtherDeath) {
  server.random().script_ints({2});
  sim::SimEntity& p = enter(1009);
  sim::SimEntity& first = only_monster(1041);
  EXPECT_EQ(first.getPosition(), (server::Cell{57, 62}));
  EXPECT_EQ(prop(SceneProp::mjfy_now_bossid), 1041);
  kill(p, first);
  EXPECT_EQ(only_monster(1043).getPosition(), (server::Cell{36, 91}));
  EXPECT_EQ(prop(SceneProp::mjfy_now_bossid), 1043);
  // Kept as designed: any other monster's death brings one more; a second boss's brings none.
  kill(p, place(19));
  EXPECT_EQ(monsters(1043).size(), 2u);
  kill(p, *monsters(1043).at(0));
  EXPECT_EQ(monsters(1043).size(), 1u);
}

TEST_F(Bosses, MsfyShufflesItsFourByFourSwaps) {
  struct Case {
    std::initializer_list<int64_t> draws;
    std::vector<int32_t> order;
  };
  const Case cases[] = {
      {{1, 2, 3, 3, 4, 1, 2, 4}, {1083, 1080, 1081, 1079}},
      {{1, 2, 1, 2, 3, 3, 4, 4}, {1079, 1080, 1081, 1083}},  // the swaps undo each other
  };
  const server::Cell cells[] = {{26, 37}, {27, 102}, {92, 103}, {96, 33}};
  for (const Case& c : cases) {
    server.random().script_ints(c.draws);
    enter(1027);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(only_monster(c.order[i]).getPosition(), cells[i]) << i;
  }
}

// The row's bosses at load; the dungeon state for every arriving player; which deaths set the
// boss flag and lower the summon counts in each map.
TEST_F(Bosses, RowBossesFlagsAndSummonCounts) {
  struct Case {
    server::MapId map;
    int32_t boss;
    server::Cell at;
    bool flags;          // the boss's death sets xmfb_already_killed_boss
    bool great_summons;  // 1089's death lowers its count
  };
  const Case cases[] = {
      {1011, 1084, {78, 44}, true, false},
      {1015, 1085, {68, 31}, true, false},
      {1016, 1086, {62, 61}, false, true},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = enter(c.map);
    EXPECT_TRUE(p.has_gene(50900)) << c.map;
    sim::SimEntity& boss = only_monster(c.boss);
    EXPECT_EQ(boss.getPosition(), c.at) << c.map;
    EXPECT_EQ(prop(SceneProp::xmfb_bossid), boss.getID()) << c.map;
    EXPECT_EQ(boss.getProps(value_of(EntityProp::attr_faction_id)), 101) << c.map;
    scene().setProps(value_of(SceneProp::xmfb_already_summon_liemo), 3);
    scene().setProps(value_of(SceneProp::xmfb_already_summon_liemohead), 1);
    kill(p, place(1088));
    kill(p, place(1089));
    EXPECT_EQ(prop(SceneProp::xmfb_already_summon_liemo), 2) << c.map;
    EXPECT_EQ(prop(SceneProp::xmfb_already_summon_liemohead), c.great_summons ? 0 : 1) << c.map;
    EXPECT_EQ(prop(SceneProp::xmfb_already_killed_boss), 0) << c.map;
    const size_t mark = float_mark();
    kill(p, boss);
    EXPECT_EQ(prop(SceneProp::xmfb_already_killed_boss), c.flags ? 1 : 0) << c.map;
    if (c.map == 1016) {
      // The true form comes at every death of the boss.
      EXPECT_EQ(floats(mark), std::vector<std::string>{"小心, 牛魔的真身正慢慢苏醒过来......"});
      EXPECT_EQ(only_monster(1098).getPosition(), c.at);
      kill(p, place(1086));
      EXPECT_EQ(monsters(1098).size(), 2u);
    }
  }
}

struct Phases : test::Dungeon {
  sim::SimEntity& boss() { return sim::sim_of(*scene().getEntity(static_cast<server::EntityId>(prop(SceneProp::xmfb_bossid)))); }
  void set_percent(double pct) {
    server::CombatSys& c = *boss().combat();
    c.setProps(kHP, c.getMaxHP() * pct / 100);
  }
  bool violent(sim::SimEntity& e) { return e.effects().count(server.constants().Effect.effect_violent) != 0; }
};

// `gjd`: 99 %, 90 % and 10 % at or below; piglets 5 s after 90 %, then every 60 s, on the circle
// around the boss's place and tracking the boss; none after 10 %.
TEST_F(Phases, GjdPigletsAndFrenzy) {
  enter(1015);
  sim::SimEntity& b = boss();
  set_percent(99.5);
  server.advance(10000);
  const size_t calm = float_mark();
  set_percent(99);
  server.advance(2000);
  EXPECT_EQ(floats(calm), std::vector<std::string>{"当心, 不要被Boss抓住!"});
  set_percent(90);
  server.advance(2000);
  EXPECT_EQ(floats(calm).back(), "Boss开始召唤小乳猪了!");
  server.advance(4999);
  EXPECT_TRUE(monsters(1097).empty());
  server.advance(1);
  const auto piglets = monsters(1097);
  ASSERT_EQ(piglets.size(), 8u);
  for (int i = 1; i <= 8; ++i) {
    const double a = (22.5 + 45.0 * i) * std::numbers::pi / 180;
    sim::SimEntity& pig = *piglets[static_cast<size_t>(i) - 1];
    EXPECT_DOUBLE_EQ(pig.getPositionX(), 68 + 10 * std::sin(a)) << i;
    EXPECT_DOUBLE_EQ(pig.getPositionY(), 31 + 10 * std::cos(a)) << i;
    EXPECT_EQ(pig.getProps(value_of(EntityProp::attr_target_eid)), b.getID());
    EXPECT_EQ(pig.state(), value_of(EntityProp::gst_Tracking));
    EXPECT_EQ(pig.getProps(value_of(EntityProp::attr_faction_id)), 102);
  }
  EXPECT_NEAR(piglets[0]->getPositionX(), 77.24, 0.005);
  EXPECT_NEAR(piglets[0]->getPositionY(), 34.83, 0.005);
  server.advance(59999);
  EXPECT_EQ(monsters(1097).size(), 8u);
  server.advance(1);
  EXPECT_EQ(monsters(1097).size(), 16u);
  // The frenzy: no summons any more.
  EXPECT_EQ(b.getProps(value_of(EntityProp::attr_mode)), 0);
  set_percent(10);
  const size_t mark = float_mark();
  server.advance(2000);
  EXPECT_EQ(floats(mark), std::vector<std::string>{"Boss进入疯狂状态了, 不要被他追上!"});
  EXPECT_EQ(b.getProps(value_of(EntityProp::attr_mode)), value_of(EntityProp::emm_Aggressive));
  EXPECT_EQ(b.getProps(value_of(EntityProp::attr_m_default_skill)), 1001);
  EXPECT_EQ(b.getProps(value_of(EntityProp::attr_m_default_skill_distance)), 1);
  EXPECT_TRUE(violent(b));
  EXPECT_FALSE(armed(1) || armed(2) || armed(3) || armed(20));
  server.advance(120000);
  EXPECT_EQ(monsters(1097).size(), 16u);
}

// Piglets without a boss: the run places nothing and stays armed.
TEST_F(Phases, GjdPigletsWithoutABoss) {
  enter(1015);
  set_percent(90);
  server.advance(4000);
  ASSERT_TRUE(armed(20));
  scene().rmvEntity(boss().getID());
  server.advance(65000);
  EXPECT_TRUE(monsters(1097).empty());
  EXPECT_TRUE(armed(20));
  EXPECT_TRUE(armed(3));
}

// `wzsx`: the barrier breaks at 80 % (defences cut by 26 % once, clones 3 s later and then every
// 30 s); clones' deaths alone drive the boss through 50 % and 10 %.
TEST_F(Phases, WzsxClonesDriveTheBossThroughItsPhases) {
  enter(1016);
  sim::SimEntity& b = boss();
  const auto& cb = server.constants().Combat;
  set_percent(80);
  server.advance(4000);
  EXPECT_EQ(floats(), (std::vector<std::string>{"Boss身上似乎存在防御结界!", "Boss的防御结界被打破了, 开始召唤分身!"}));
  for (int32_t code : {cb.prop_PDEF_Min, cb.prop_PDEF_Max, cb.prop_MDEF_Min, cb.prop_MDEF_Max})
    EXPECT_EQ(b.combat()->getProps(cb.prop_End + code), -26 * cb.PercentToInt) << code;
  scene().flyEntity(b, 40, 40);
  server.advance(2999);
  EXPECT_TRUE(monsters(1096).empty());
  server.advance(1);
  std::vector<server::Cell> cells;
  for (sim::SimEntity* c : monsters(1096)) cells.push_back(c->getPosition());
  EXPECT_EQ(cells, (std::vector<server::Cell>{{43, 40}, {37, 40}, {38, 38}, {38, 42}, {42, 38}, {42, 42}}));
  server.advance(30000);
  EXPECT_EQ(monsters(1096).size(), 12u);
  for (int32_t code : {cb.prop_PDEF_Min, cb.prop_MDEF_Max})
    EXPECT_EQ(b.combat()->getProps(cb.prop_End + code), -26 * cb.PercentToInt) << "cut once";

  // 720000 of 900000: three clones to 50 %, four more to 10 %.
  sim::SimEntity& p = server.add_player();
  auto kill_clones = [&](int n) {
    for (int i = 0; i < n; ++i) kill(p, *monsters(1096).at(0));
  };
  kill_clones(3);
  EXPECT_EQ(b.combat()->getHP(), 450000);
  const size_t awake = float_mark();
  server.advance(2000);
  EXPECT_EQ(floats(awake), std::vector<std::string>{"Boss从沉睡中苏醒过来了!"});
  EXPECT_EQ(b.getProps(value_of(EntityProp::attr_mode)), value_of(EntityProp::emm_Aggressive));
  EXPECT_FALSE(armed(3) || armed(20));
  EXPECT_TRUE(armed(4));
  kill_clones(4);
  const size_t rage = float_mark();
  server.advance(2000);
  EXPECT_EQ(floats(rage), std::vector<std::string>{"Boss进入狂暴状态了!"});
  for (int32_t code : {cb.prop_PATK_Min, cb.prop_PATK_Max})
    EXPECT_EQ(b.combat()->getProps(cb.prop_End + code), 300 * cb.PercentToInt) << code;
  EXPECT_TRUE(violent(b));
  EXPECT_FALSE(armed(4));
  // A clone's death with the boss gone changes nothing.
  scene().rmvEntity(b.getID());
  kill_clones(1);
}

}  // namespace
}  // namespace rpg
