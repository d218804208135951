// The two-faction battlefield on map 210, run by its world event on the stand-in with the shipped
// content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/scenes/pvp_fixture.h"

namespace rpg {
namespace {

using Strings = std::vector<std::string>;
constexpr server::PropId kFaction = value_of(EntityProp::attr_faction_id);
constexpr server::PropId kPk = value_of(EntityProp::attr_pkmode);
constexpr server::PropId kCountA = value_of(SceneProp::tnzc_faction_a), kCountB = value_of(SceneProp::tnzc_faction_b);
constexpr server::PropId kScoreA = value_of(SceneProp::tnzc_score_a), kScoreB = value_of(SceneProp::tnzc_score_b);
constexpr server::PropId kFlagId = value_of(SceneProp::tnzc_flag_id), kBossId = value_of(SceneProp::tnzc_boss_id);

struct Battlefield : test::PvpMaps {
  Battlefield() { start("tnzc"); }
  sim::SimScene& field() { return only(210); }
  sim::SimEntity& join(const char* name) {
    sim::SimEntity& p = server.add_player({.name = name});
    EXPECT_EQ(server.scene_table().conveyentitytoscene(p, 210), Error::Success);
    return p;
  }
  double x(const sim::SimEntity& p) { return p.getEventDataX(eid("tnzc")); }
  int blocked() {
    int n = 0;
    for (int32_t x = 0; x < 150; ++x)
      for (int32_t y = 0; y < 150; ++y) n += field().block_flags(x, y) == 0x8000;
    return n;
  }
};

TEST_F(Battlefield, LoadPlacesFlagGuardsAndBarriers) {
  sim::SimScene& s = field();
  const auto flags = monsters(s, 196);
  ASSERT_EQ(flags.size(), 1u);
  EXPECT_EQ(flags[0]->getPosition(), (server::Cell{85, 86}));
  EXPECT_EQ(s.getProps(kFlagId), flags[0]->getID());
  EXPECT_EQ(flags[0]->getProps(kFaction), 3);
  EXPECT_EQ(flags[0]->getProps(kPk), value_of(EntityProp::pk_FactionPOnly));
  struct Guard {
    server::Cell cell;
    double faction;
  };
  const Guard expected[] = {{{140, 145}, 1}, {{145, 140}, 1}, {{34, 28}, 2}, {{28, 34}, 2}};
  const auto guards = monsters(s, 2142);
  ASSERT_EQ(guards.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(guards[i]->getPosition(), expected[i].cell) << i;
    EXPECT_EQ(guards[i]->getProps(kFaction), expected[i].faction) << i;
    EXPECT_EQ(guards[i]->getProps(kPk), value_of(EntityProp::pk_FactionPOnly)) << i;
  }
  // 28 cells before the human camp, 26 before the demon camp, until 30 s after the creation.
  EXPECT_EQ(s.block_flags(128, 140), 0x8000);
  EXPECT_EQ(s.block_flags(45, 42), 0x8000);
  EXPECT_EQ(blocked(), 54);
  server.advance(29999);
  EXPECT_EQ(blocked(), 54);
  const size_t m = mark();
  server.advance(1);
  EXPECT_EQ(blocked(), 0);
  EXPECT_EQ(floats_since(m, s.getID()), Strings{"战斗开始!"});
}

// The first player joins side 1, the second side 2 (side 1 has more), the third side 1 (equal
// counts); a departure lowers his side's count.
TEST_F(Battlefield, ArrivalsGoToTheSmallerSide) {
  sim::SimScene& s = field();
  struct Arrival {
    double faction;
    server::Cell camp;
  };
  const Arrival expected[] = {{1, {144, 144}}, {2, {29, 29}}, {1, {144, 144}}};
  std::vector<sim::SimEntity*> ps;
  for (const Arrival& a : expected) {
    sim::SimEntity& p = join("p");
    p.setEventDataX(eid("tnzc"), 9);
    ps.push_back(&p);
    EXPECT_EQ(p.props().synced(kFaction), a.faction);
    EXPECT_EQ(p.props().synced(kPk), value_of(EntityProp::pk_Faction));
    EXPECT_EQ(p.getPosition(), a.camp);
  }
  EXPECT_EQ(s.getProps(kCountA), 2);
  EXPECT_EQ(s.getProps(kCountB), 1);
  EXPECT_EQ(s.props().synced(kCountA), 2);
  // A personal score starts at 0 on every arrival.
  server.scene_table().conveyBack(*ps[0]);
  EXPECT_EQ(s.getProps(kCountA), 1);
  EXPECT_EQ(s.props().synced(kCountA), 1);
  server.scene_table().conveyentitytoscene(*ps[0], 210);
  EXPECT_EQ(x(*ps[0]), 0);
  EXPECT_EQ(synced_x(*ps[0], "tnzc"), 0);
  EXPECT_EQ(ps[0]->props().synced(kFaction), 1);  // 1 against 1 again
  EXPECT_EQ(s.getProps(kCountA), 2);
}

TEST_F(Battlefield, PlayerKillsAndDeaths) {
  sim::SimScene& s = field();
  sim::SimEntity& human = join("人");
  sim::SimEntity& demon = join("魔");
  const server::EventId tnzc = eid("tnzc");
  struct Case {
    double dead_before, dead_after;
  };
  for (const Case& c : {Case{3, 0}, Case{12, 7}}) {
    demon.setEventDataX(tnzc, c.dead_before);
    const double before = x(human), side = s.getProps(kScoreA);
    kill(human, demon);
    EXPECT_EQ(x(demon), c.dead_after);
    EXPECT_EQ(synced_x(demon, "tnzc"), c.dead_after);
    EXPECT_EQ(x(human), before + 10);
    EXPECT_EQ(s.getProps(kScoreA), side + 10);
    EXPECT_EQ(s.props().synced(kScoreA), side + 10);
    EXPECT_EQ(server.input().safe_revive(demon), Error::Success);
    EXPECT_EQ(demon.getPosition(), (server::Cell{29, 29}));
    EXPECT_EQ(demon.combat()->getHP(), 10);
  }
  // Killed by a monster: the loss alone, nobody scores.
  kill(sim::sim_of(*s.addM(19, 50, 50)), human);
  EXPECT_EQ(x(human), 15);
  EXPECT_EQ(s.getProps(kScoreA), 20);
  EXPECT_EQ(s.getProps(kScoreB), 0);
  EXPECT_EQ(server.input().safe_revive(human), Error::Success);
  EXPECT_EQ(human.getPosition(), (server::Cell{144, 144}));
}

// The human side takes the flag and kills the boss 2 minutes later: 500 points, a recorded flag;
// the capture's timeout then finds no boss and does nothing.
TEST_F(Battlefield, FlagAndBossCycle) {
  sim::SimScene& s = field();
  sim::SimEntity& human = join("人");
  server.advance(30000);
  const size_t m = mark();
  kill(human, *monsters(s, 196).front());
  EXPECT_EQ(s.getProps(kFlagId), 0);
  auto boss = monsters(s, 2138);
  ASSERT_EQ(boss.size(), 1u);
  EXPECT_EQ(boss[0]->getPosition(), (server::Cell{126, 126}));
  EXPECT_EQ(s.getProps(kBossId), boss[0]->getID());
  EXPECT_EQ(x(human), 0);
  server.advance(120000);
  kill(human, *boss[0]);
  EXPECT_EQ(x(human), 500);
  EXPECT_EQ(s.getProps(kScoreA), 500);
  EXPECT_EQ(s.getProps(kBossId), 0);
  const auto flags = monsters(s, 196);
  ASSERT_EQ(flags.size(), 1u);
  EXPECT_EQ(s.getProps(kFlagId), flags[0]->getID());
  server.advance(180000);
  EXPECT_EQ(monsters(s, 196).size(), 1u);
  EXPECT_EQ(floats_since(m, s.getID()),
            (Strings{"人方拿下了旗帜，BOSS已出现在人方的阵营中", "Boss已经被击杀，旗帜重新出现了。"}));
}

// The demon side takes the flag and leaves the boss alive: after 5 minutes the boss runs away and
// a flag returns, its id not recorded and the boss id left as it was.
TEST_F(Battlefield, BossTimeout) {
  sim::SimScene& s = field();
  join("人");
  sim::SimEntity& demon = join("魔");
  server.advance(30000);
  const size_t m = mark();
  kill(demon, *monsters(s, 196).front());
  const auto boss = monsters(s, 2138);
  ASSERT_EQ(boss.size(), 1u);
  EXPECT_EQ(boss[0]->getPosition(), (server::Cell{48, 48}));
  const double boss_id = boss[0]->getID();
  server.advance(299999);
  EXPECT_EQ(monsters(s, 2138).size(), 1u);
  server.advance(1);
  EXPECT_TRUE(monsters(s, 2138).empty());
  EXPECT_EQ(monsters(s, 196).size(), 1u);
  EXPECT_EQ(s.getProps(kFlagId), 0);
  EXPECT_EQ(s.getProps(kBossId), boss_id);
  EXPECT_EQ(floats_since(m, s.getID()),
            (Strings{"魔方拿下了旗帜，BOSS已出现在魔方的阵营中", "Boss已经逃跑了，旗帜重新出现了。"}));
}

// A pet's or beast's capture calls no boss and arms no timeout: no flag returns for the run.
TEST_F(Battlefield, CaptureByPetOrBeastEndsTheCycle) {
  for (bool pet : {true, false}) {
    sim::SimScene& s = field();
    sim::SimEntity& human = join("人");
    kill(pet ? human.put_pet_in_play(10000) : beast_of(human), *monsters(s, 196).front());
    server.advance(600000);
    EXPECT_TRUE(monsters(s, 196).empty()) << pet;
    EXPECT_TRUE(monsters(s, 2138).empty()) << pet;
    EXPECT_EQ(x(human), 0) << pet;
    server.stop_event(eid("tnzc"));
    start("tnzc");
  }
}

// A boss killed by a pet scores nothing and stays recorded: the timeout removes nothing and still
// brings the flag back.
TEST_F(Battlefield, BossKilledByAPetLeavesItToTheTimeout) {
  sim::SimScene& s = field();
  sim::SimEntity& human = join("人");
  kill(human, *monsters(s, 196).front());
  const double boss_id = s.getProps(kBossId);
  kill(human.put_pet_in_play(10000), *monsters(s, 2138).front());
  EXPECT_EQ(x(human), 0);
  EXPECT_EQ(s.getProps(kScoreA), 0);
  EXPECT_EQ(s.getProps(kBossId), boss_id);
  EXPECT_TRUE(monsters(s, 196).empty());
  server.advance(300000);
  EXPECT_EQ(monsters(s, 196).size(), 1u);
  EXPECT_EQ(s.getProps(kFlagId), 0);
}

TEST_F(Battlefield, CloseRanksTheWinnersAndSavesEveryResult) {
  struct Case {
    const char* what;
    double a, b;
    std::vector<double> scores;  // of the players joining in turn: sides 1, 2, 1, 2, ...
    std::vector<double> y;
    const char* text;
  };
  const Case cases[] = {
      {"side 1 ahead", 30, 20, {5, 7, 9, 1, 0}, {1, 2, 1, 2, 1}, "本次群雄逐鹿活动人方获胜, 其中 p3 p1 表现优异!"},
      {"a tie goes to side 2", 1500, 1500, {5, 7, 9, 1, 0, 3, 0, 2}, {2, 1, 2, 1, 2, 1, 2, 1},
       "本次群雄逐鹿活动魔方获胜, 其中 p2 p6 p8 表现优异!"},
      {"no winner scored", 0, 0, {5, 0}, {2, 1}, "本次群雄逐鹿活动魔方获胜."},
  };
  for (const Case& c : cases) {
    sim::SimScene& s = field();
    std::vector<sim::SimEntity*> ps;
    for (size_t i = 0; i < c.scores.size(); ++i) {
      ps.push_back(&join(("p" + std::to_string(i + 1)).c_str()));
      ps.back()->setEventDataX(eid("tnzc"), c.scores[i]);
    }
    s.setProps(kScoreA, c.a);
    s.setProps(kScoreB, c.b);
    const size_t m = mark();
    server.stop_event(eid("tnzc"));
    EXPECT_EQ(floats_since(m, 0), Strings{c.text}) << c.what;
    server.simulate_restart();
    for (size_t i = 0; i < ps.size(); ++i) {
      EXPECT_EQ(ps[i]->getEventDataY(eid("tnzc")), c.y[i]) << c.what << " " << i;
      EXPECT_EQ(x(*ps[i]), c.scores[i]) << c.what << " " << i;
    }
    start("tnzc");
  }
}

}  // namespace
}  // namespace rpg
