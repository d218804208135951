// Last man standing on map 220, run by its world event on the stand-in with the shipped content.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "server/scenes/pvp_fixture.h"

namespace rpg {
namespace {

using Strings = std::vector<std::string>;
constexpr int32_t kRecord = value_of(WorldProp::zszb);
constexpr server::PropId kCount = value_of(SceneProp::zszb_player_cnt);
constexpr int64_t kEntryMs = 600000;

struct LastMan : test::PvpMaps {
  LastMan() { start("zszb"); }
  sim::SimScene& arena() { return only(220); }
  // A player with HP enough for many pulses.
  sim::SimEntity& fighter(const char* name, server::Cell cell = {24, 28}) {
    sim::SimEntity& p = inside(220, cell, {.name = name});
    p.combat()->set_vitals(1e9, 100);
    return p;
  }
  void die(sim::SimEntity& p) { kill(sim::sim_of(*arena().addM(19, 1, 1)), p); }
};

TEST_F(LastMan, LoadClearsTheChampionRecord) {
  server.stop_event(eid("zszb"));
  server.setWorldDataX(kRecord, 10001);
  server.setWorldDataY(kRecord, 1);
  server.setWorldDataStr(kRecord, "老霸主");
  server.saveWorldData(kRecord);
  start("zszb");
  const auto saved = server.world_saved(kRecord);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->x, 0);
  EXPECT_EQ(saved->y, 0);
  EXPECT_EQ(saved->str, "");
  EXPECT_EQ(arena().getProps(kCount), 0);
}

TEST_F(LastMan, ArrivalCountsAndADepartureIsRecountedHalfASecondLater) {
  sim::SimEntity& a = fighter("a");
  fighter("b");
  fighter("c");
  EXPECT_EQ(a.props().synced(value_of(EntityProp::attr_pkmode)), value_of(EntityProp::pk_Any));
  EXPECT_EQ(server.daily_target_count(a, eid("mrmrzs")), 1);
  EXPECT_EQ(arena().getProps(kCount), 3);
  EXPECT_EQ(arena().props().synced(kCount), 3);
  server.scene_table().conveyBack(a);
  EXPECT_EQ(arena().getProps(kCount), 3);
  server.advance(499);
  EXPECT_EQ(arena().getProps(kCount), 3);
  server.advance(1);
  EXPECT_EQ(arena().getProps(kCount), 2);
  EXPECT_EQ(arena().props().synced(kCount), 2);
}

// Seven inside, two of them dead: each of the five living gains floor(140 / 7) coupons and
// floor(10000 / 7) honour every 3 minutes, ten times.
TEST_F(LastMan, SharesForTheLiving) {
  std::vector<sim::SimEntity*> ps;
  for (int i = 0; i < 7; ++i) ps.push_back(&fighter("p"));
  die(*ps[1]);
  die(*ps[4]);
  server.advance(180000);
  for (int i = 0; i < 7; ++i) {
    const bool dead = i == 1 || i == 4;
    EXPECT_EQ(gained(*ps[i], "coupon", Opcode::Op_Activity, eid("zszb")), dead ? 0 : 20) << i;
    EXPECT_EQ(gained(*ps[i], "honor", Opcode::Op_Activity, eid("zszb")), dead ? 0 : 1428) << i;
  }
  server.advance(180000 * 10);
  EXPECT_EQ(gained(*ps[0], "honor", Opcode::Op_Activity, eid("zszb")), 1428 * 10);
}

TEST_F(LastMan, PulseHurtsByDistanceFromTheCentre) {
  struct Case {
    server::Cell cell;
    double loss;
  };
  const Case cases[] = {{{24, 28}, 400}, {{28, 24}, 400}, {{29, 28}, 800}, {{30, 28}, 800},
                        {{24, 37}, 800}, {{34, 28}, 1250}, {{40, 10}, 1250}};
  std::vector<sim::SimEntity*> ps;
  for (const Case& c : cases) ps.push_back(&fighter("p", c.cell));
  sim::SimEntity& gone = fighter("dead");
  die(gone);
  server.advance(2000);
  for (size_t i = 0; i < ps.size(); ++i) EXPECT_EQ(ps[i]->combat()->getHP(), 1e9 - cases[i].loss) << i;
  // It re-arms itself while the entry is open; the gene pulse every 20 s.
  server.advance(18000);
  EXPECT_EQ(ps[0]->combat()->getHP(), 1e9 - 10 * 400);
  EXPECT_TRUE(ps[0]->has_gene(10211));
  EXPECT_FALSE(gone.has_gene(10211));
  EXPECT_EQ(gone.combat()->getHP(), 0);
}

// One living player when the entry closes: he is the champion at once, the shares and pulses
// stop, and later checks change nothing.
TEST_F(LastMan, OneLeftAtTheEntryCloseIsChampionAtOnce) {
  sim::SimEntity& winner = fighter("霸王");
  sim::SimEntity& loser = fighter("败者");
  die(loser);
  const size_t m = mark();
  server.advance(kEntryMs);
  EXPECT_EQ(floats_since(m, 0), (Strings{"称霸天下入口已经关闭！", "霸王成为了新一届霸主"}));
  const auto saved = server.world_saved(kRecord);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->x, winner.getGlobalID());
  EXPECT_EQ(saved->str, "霸王");
  const auto calls = server.journal().of(sim::JournalEntry::Kind::Service);
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const auto& e) { return e.op == "updateHeadTitle"; }));
  const double hp = winner.combat()->getHP(), honor = gained(winner, "honor", Opcode::Op_Activity, eid("zszb"));
  server.advance(600000);
  EXPECT_EQ(winner.combat()->getHP(), hp);
  EXPECT_EQ(gained(winner, "honor", Opcode::Op_Activity, eid("zszb")), honor);
  // A champion who claimed (Y 1) and left: the close does not touch the record.
  server.setWorldDataY(kRecord, 1);
  server.scene_table().conveyBack(winner);
  const size_t close = mark();
  server.stop_event(eid("zszb"));
  EXPECT_EQ(floats_since(close, 0), Strings{});
  server.simulate_restart();
  EXPECT_EQ(server.getWorldDataX(kRecord), winner.getGlobalID());
}

TEST_F(LastMan, NobodyInsideWhenTheEntryCloses) {
  const size_t m = mark();
  server.advance(kEntryMs);
  server.stop_event(eid("zszb"));
  EXPECT_EQ(floats_since(m, 0), (Strings{"称霸天下入口已经关闭！", "无人成为新一届霸主", "无人成为新一届霸主"}));
  EXPECT_EQ(server.getWorldDataX(kRecord), 0);
}

// Two left after the entry closed; one kills the other: the check saw 2, so no champion yet; the
// count becomes 1 and the pulses stop after their next run; the close records the survivor.
TEST_F(LastMan, SecondToLastDeathIsDecidedAtTheClose) {
  sim::SimEntity& a = fighter("甲");
  sim::SimEntity& b = fighter("乙");
  server.advance(kEntryMs);
  kill(a, b);
  EXPECT_EQ(arena().getProps(kCount), 1);
  EXPECT_EQ(server.getWorldDataX(kRecord), 0);
  server.advance(2000);
  const double hp = a.combat()->getHP();
  server.advance(10000);
  EXPECT_EQ(a.combat()->getHP(), hp);
  const size_t m = mark();
  server.stop_event(eid("zszb"));
  EXPECT_EQ(floats_since(m, 0), Strings{"甲成为了新一届霸主"});
  EXPECT_EQ(server.world_saved(kRecord)->x, a.getGlobalID());
}

TEST_F(LastMan, SafeReviveLeavesTheMapHealed) {
  sim::SimEntity& p = fighter("p");
  p.combat()->set_vitals(500, 80);
  die(p);
  EXPECT_EQ(server.input().safe_revive(p), Error::Success);
  EXPECT_NE(p.scene_id(), arena().getID());
  EXPECT_EQ(p.combat()->getHP(), 500);
  EXPECT_EQ(p.combat()->getMP(), 80);
  EXPECT_TRUE(p.has_gene(1));
  EXPECT_EQ(p.state(), value_of(EntityProp::gst_Idle));
}

}  // namespace
}  // namespace rpg
