// The treasure cave's waves and kill combo, the dragon city's soul, true king and revived maiden,
// and the rare spawn of `jwsm`, on the layer loaded from the shipped content.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "dungeon_support.h"

namespace rpg {
namespace {

constexpr server::MapId kCave = 1005, kDragonCity = 1006, kWickMap = 1007;
constexpr int32_t kBoss = 1017, kWaveMonster = 1016;
constexpr int32_t kPDefMin = 11, kPDefMax = 12, kMDefMin = 13, kMDefMax = 14, kPAtkMin = 5, kPAtkMax = 6,
                  kMAtkMin = 7, kHPMax = 1, kHP = 3;

using Cave = test::Dungeon;

// Each wave's boss grows on its own record's values and pays its own wave's loot; the tenth
// boss is the last.
TEST_F(Cave, WavesScaleTheBossAndPayTheirOwnLoot) {
  sim::SimEntity& p = enter(kCave);
  const double reward = value_of(EntityProp::attr_m_reward_id);
  for (int wave = 1; wave <= 10; ++wave) {
    EXPECT_EQ(prop(SceneProp::tdbk_boss_idx), wave);
    sim::SimEntity& boss = only_monster(kBoss);
    const double k = wave - 1;
    server::CombatSys& c = *boss.combat();
    for (int32_t code : {kPDefMin, kMDefMin}) EXPECT_EQ(c.getProps(code), 200 * std::pow(1.15, k)) << wave;
    for (int32_t code : {kPDefMax, kMDefMax}) EXPECT_EQ(c.getProps(code), 400 * std::pow(1.15, k)) << wave;
    EXPECT_EQ(c.getProps(kPAtkMin), 1200 * std::pow(1.2, k)) << wave;
    EXPECT_EQ(c.getProps(kPAtkMax), 2400 * std::pow(1.2, k)) << wave;
    EXPECT_EQ(c.getProps(kMAtkMin), 1200) << wave;  // magic attack keeps the record's value
    EXPECT_EQ(c.getProps(kHPMax), 500000 * std::pow(1.25, k)) << wave;
    EXPECT_EQ(c.getProps(kHP), c.getProps(kHPMax)) << wave;
    EXPECT_EQ(boss.getProps(reward), 670 + k) << wave;
    // The boss's death takes the wave's generator (and its monsters) with it.
    const server::EntityId mg = static_cast<server::EntityId>(prop(SceneProp::tdbk_mg_id));
    ASSERT_TRUE(scene().getEntity(mg)) << wave;
    server.advance(2000);
    EXPECT_FALSE(monsters(kWaveMonster).empty()) << wave;
    kill(p, boss);
    EXPECT_FALSE(scene().getEntity(mg)) << wave;
    EXPECT_TRUE(monsters(kWaveMonster).empty()) << wave;
    server.advance(59999);
    EXPECT_TRUE(monsters(kBoss).empty()) << wave;
    server.advance(1);
  }
  EXPECT_EQ(prop(SceneProp::tdbk_boss_idx), 10);
  EXPECT_TRUE(monsters(kBoss).empty());
  EXPECT_EQ(pushed(SceneProp::tdbk_boss_idx), 10);
}

// The combo gives a buff only at a threshold exactly; the countdown follows the combo after the
// death was counted; a lapse starts the combo again, and the bonus shown stays.
TEST_F(Cave, ComboBuffsAndCountdown) {
  sim::SimEntity& p = enter(kCave);
  const server::PropId last_gene = value_of(EntityProp::attr_tdbk_gene);
  struct Case {
    double before;
    std::optional<int32_t> gene;
    double shown;  // tdbk_buff_data after the kill
    double seconds;
  };
  const Case cases[] = {
      {9, 39100, 2, 45},   {10, std::nullopt, 2, 45}, {49, 39101, 4, 45}, {198, std::nullopt, 4, 45},
      {199, 39103, 8, 30}, {499, 39106, 14, 15},      {799, 39109, 20, 10}, {999, 39111, 30, 10},
  };
  for (const Case& c : cases) {
    scene().setProps(value_of(SceneProp::tdbk_kill_count), c.before);
    const double had = p.getProps(last_gene);
    kill(p, place(kWaveMonster));
    EXPECT_EQ(prop(SceneProp::tdbk_kill_count), c.before + 1);
    EXPECT_EQ(pushed(SceneProp::tdbk_kill_count), c.before + 1);
    EXPECT_EQ(p.getProps(last_gene), c.gene ? *c.gene : had) << c.before;
    if (c.gene) {
      EXPECT_TRUE(p.has_gene(*c.gene)) << c.before;
    }
    EXPECT_EQ(prop(SceneProp::tdbk_buff_data), c.shown) << c.before;
    EXPECT_EQ(pushed(SceneProp::tdbk_kill_count_down), c.seconds) << c.before;
  }
  // A boss death counts nothing but restarts the countdown; the combo lapses 10 s after it.
  server.advance(9000);
  kill(p, only_monster(kBoss));
  EXPECT_EQ(prop(SceneProp::tdbk_kill_count), 1000);
  server.advance(9999);
  EXPECT_EQ(prop(SceneProp::tdbk_kill_count), 1000);
  server.advance(1);
  EXPECT_EQ(prop(SceneProp::tdbk_kill_count), 0);
  EXPECT_EQ(pushed(SceneProp::tdbk_kill_count), 0);
  EXPECT_EQ(prop(SceneProp::tdbk_buff_data), 30);
  // A kill credited to nobody still counts, and gives no buff.
  sim::SimEntity& other = place(19);
  scene().setProps(value_of(SceneProp::tdbk_kill_count), 9);
  kill(other, place(kWaveMonster));
  EXPECT_EQ(prop(SceneProp::tdbk_kill_count), 10);
  EXPECT_EQ(p.getProps(last_gene), 39111);
  // Leaving takes the buff recorded last.
  ASSERT_TRUE(p.has_gene(39111));
  server.scene_table().conveyBack(p);
  EXPECT_FALSE(p.has_gene(39111));
}

TEST_F(Cave, ArrivalShowsTheWaveAndTheCombo) {
  sim::SimEntity& p = enter(kCave);
  bool combo = false, wave = false;
  for (const auto& e : server.journal().of(sim::JournalEntry::Kind::Sync)) {
    if (e.op != "syncSceneProps" || e.target != p.getID()) continue;
    combo = combo || e.data.at(0).as_number() == value_of(SceneProp::tdbk_kill_count);
    wave = wave || (e.data.at(0).as_number() == value_of(SceneProp::tdbk_boss_idx) && e.data.at(1).as_number() == 1);
  }
  EXPECT_TRUE(combo && wave);
}

// A generator or a boss that cannot be made: the wave goes on without it.
TEST_F(Cave, AFailedGeneratorOrBoss) {
  server.controls().fail_addMG_call(1);
  sim::SimEntity& p = enter(kCave);
  EXPECT_EQ(prop(SceneProp::tdbk_mg_id), 0);
  bool line = false;
  for (const auto& e : server.journal().of(sim::JournalEntry::Kind::Log))
    line = line || (e.op == "print" && e.text == "failed to add mg in tdbk!!");
  EXPECT_TRUE(line);
  kill(p, only_monster(kBoss));
  server.advance(60000);
  EXPECT_EQ(prop(SceneProp::tdbk_boss_idx), 2);
  EXPECT_NE(prop(SceneProp::tdbk_mg_id), 0);

  // Kept as designed: a wave whose boss was not placed never ends.
  server.controls().fail_addM_call(1);
  sim::SimEntity& q = enter(kCave);
  (void)q;
  EXPECT_TRUE(monsters(kBoss).empty());
  EXPECT_NE(prop(SceneProp::tdbk_mg_id), 0);
  server.advance(120000);
  EXPECT_EQ(prop(SceneProp::tdbk_boss_idx), 1);
}

// Design faults never stop the cave: without the first boss's loot name the boss keeps its own
// reward (an error line says why); a combo gene without a number in x leaves the bonus shown.
TEST_F(Cave, DesignFaultsLeaveTheirValuesAlone) {
  layer.env().table("gdLootnametoID")->set(Value("天地宝库一号BOSS"), Value());
  sim::SimEntity& p = enter(kCave);
  EXPECT_EQ(only_monster(kBoss).getProps(value_of(EntityProp::attr_m_reward_id)), 0);
  EXPECT_FALSE(server.error_lines().empty());
  layer.env().table("gdGenes")->find(Value(39101))->as_table().find(Value("data"))->as_table().set(Value("x"), Value());
  scene().setProps(value_of(SceneProp::tdbk_buff_data), 7);
  scene().setProps(value_of(SceneProp::tdbk_kill_count), 49);
  kill(p, place(kWaveMonster));
  EXPECT_TRUE(p.has_gene(39101));
  EXPECT_EQ(prop(SceneProp::tdbk_buff_data), 7);
}

using DragonCity = test::Dungeon;

// Each chance succeeds at a draw of at most the chance, placing its monster at the dead one's
// cell (1059 two cells further on both axes).
TEST_F(DragonCity, RareSpawnsAtTheirChance) {
  struct Case {
    server::MapId map;
    int32_t dies;
    double draw;
    int32_t comes;  // 0: nothing
    server::Cell at;
    const char* text;
  };
  const Case cases[] = {
      {kDragonCity, 1024, 0.08, 1058, {30, 40}, "发现水域龙王魂魄......"},
      {kDragonCity, 1024, 0.0801, 0, {}, nullptr},
      {kDragonCity, 1058, 0.04, 1025, {30, 40}, "沉睡几千年的真龙王慢慢苏醒过来了......"},
      {kDragonCity, 1058, 0.0401, 0, {}, nullptr},
      {kWickMap, 1034, 0.0151, 1059, {32, 42}, "发现灯芯沉香......"},
      {kWickMap, 1034, 0.0152, 0, {}, nullptr},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = enter(c.map);
    const size_t mark = float_mark();
    sim::SimEntity& m = place(c.dies, 30, 40);
    server.random().script_reals({c.draw});
    kill(p, m);
    if (!c.comes) {
      EXPECT_TRUE(floats(mark).empty()) << c.dies << " " << c.draw;
      continue;
    }
    EXPECT_EQ(floats(mark), std::vector<std::string>{c.text}) << c.dies;
    EXPECT_EQ(only_monster(c.comes).getPosition(), c.at) << c.dies;
  }
}

// A second maiden dying within the 4 s moves the cell and restarts the wait: one maiden comes,
// on the players' side, marching to the king's palace.
TEST_F(DragonCity, TwoMaidensWithinFourSecondsReviveOnce) {
  sim::SimEntity& p = enter(kDragonCity);
  kill(p, place(1023, 10, 10));
  server.advance(2000);
  kill(p, place(1023, 20, 25));
  server.advance(3999);
  EXPECT_TRUE(monsters(1121).empty());
  const size_t mark = float_mark();
  server.advance(1);
  sim::SimEntity& maiden = only_monster(1121);
  EXPECT_EQ(maiden.getPosition(), (server::Cell{20, 25}));
  EXPECT_EQ(maiden.getProps(value_of(EntityProp::attr_faction_id)), 100);
  EXPECT_EQ(maiden.getProps(value_of(EntityProp::attr_pkmode)), value_of(EntityProp::pk_Faction));
  EXPECT_EQ(maiden.getProps(value_of(EntityProp::attr_m_center_x)), 99);
  EXPECT_EQ(maiden.getProps(value_of(EntityProp::attr_m_center_y)), 36);
  EXPECT_EQ(maiden.getProps(value_of(EntityProp::attr_mode)), value_of(EntityProp::emm_Marching));
  EXPECT_EQ(floats(mark), std::vector<std::string>{"龙女复活了, 向龙王王宫方向逃去了!"});
  server.advance(10000);
  EXPECT_EQ(monsters(1121).size(), 1u);
}

}  // namespace
}  // namespace rpg
