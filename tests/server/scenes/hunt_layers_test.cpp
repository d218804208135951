// The four hunt layers (maps 251-254), run by their world event on the stand-in with the shipped
// content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/scenes/pvp_fixture.h"

namespace rpg {
namespace {

using Strings = std::vector<std::string>;
constexpr server::PropId kScore = value_of(EntityProp::attr_slhd_score);

struct Hunt : test::PvpMaps {
  Hunt() { start("slhd"); }
  sim::SimScene& layer_scene(int n) { return only(250 + n); }
  sim::SimEntity& hunter(int n, const char* name, double score = 0) {
    sim::SimEntity& p = inside(250 + n, {40, 40}, {.name = name});
    p.setProps(kScore, score);
    return p;
  }
};

TEST_F(Hunt, LayersOpenWithTheirNumberAndLayerFourHoldsItsBoss) {
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(layer_scene(n).getProps(value_of(SceneProp::slhd_layer)), n);
  const auto boss = monsters(layer_scene(4), 2127);
  ASSERT_EQ(boss.size(), 1u);
  EXPECT_EQ(boss[0]->getPosition(), (server::Cell{26, 32}));
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(monsters(layer_scene(n), 2127).empty());
}

// Arrival resets the score and sets pk_Any; the climb is told to every running layer.
TEST_F(Hunt, ArrivalAndClimbTexts) {
  const size_t m = mark();
  sim::SimEntity& p = hunter(1, "猎人");
  EXPECT_EQ(p.props().synced(kScore), 0);
  EXPECT_EQ(p.props().synced(value_of(EntityProp::attr_pkmode)), value_of(EntityProp::pk_Any));
  const char* texts[] = {"猎人  已经进入第二层！", "猎人  已经进入第三层！", "猎人  已经进入第四层！"};
  for (int n = 2; n <= 4; ++n) {
    p.setProps(kScore, 10);
    ASSERT_EQ(server.scene_table().conveyentitytoscene(p, 250 + n), Error::Success);
    EXPECT_EQ(p.getProps(kScore), 0) << n;
  }
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(floats_since(m, layer_scene(k).getID()), Strings(std::begin(texts), std::end(texts))) << k;
}

TEST_F(Hunt, LayerExperienceEveryTwentySecondsDeadIncluded) {
  const double exp[] = {400000, 600000, 900000, 2000000};
  std::vector<sim::SimEntity*> living, dead;
  for (int n = 1; n <= 4; ++n) {
    living.push_back(&hunter(n, "a"));
    dead.push_back(&hunter(n, "b"));
    kill(sim::sim_of(*layer_scene(n).addM(19, 10, 10)), *dead.back());
  }
  server.advance(19999);
  server.advance(1);
  for (int n = 1; n <= 4; ++n)
    for (sim::SimEntity* p : {living[n - 1], dead[n - 1]})
      EXPECT_EQ(gained(*p, "exp", Opcode::Op_Activity, eid("slhd")), exp[n - 1]) << n;
}

// Who killed whom, on layer 2 and layer 4: the scores of the killer and the dead after the kill.
TEST_F(Hunt, KillScores) {
  enum class By { Player, Self, Pet, Beast, Monster };
  struct Case {
    const char* what;
    int layer;
    By by;
    int32_t victim;  // 0: a player with score 7, else that monster
    double killer_after, dead_after;
    const char* text;  // to the instance; "" for none
  };
  const Case cases[] = {
      {"player kills player", 2, By::Player, 0, 8, 0, "猎物  被  猎人 击杀了!"},
      {"monster kills player", 2, By::Monster, 0, 3, 7, ""},
      {"monster kills player on 4", 4, By::Monster, 0, 3, 0, ""},
      {"player kills himself", 2, By::Self, 0, 3, 7, ""},
      {"pet kills player", 2, By::Pet, 0, 3, 7, ""},
      {"beast kills player on 4", 4, By::Beast, 0, 3, 0, ""},
      {"player kills a monster", 2, By::Player, 19, 4, 0, ""},
      {"player kills the boss", 4, By::Player, 2127, 8, 0, "猎人  击杀了BOSS获得大量的奖励！"},
      {"pet kills the boss", 4, By::Pet, 2127, 3, 0, ""},
  };
  for (const Case& c : cases) {
    sim::SimScene& s = layer_scene(c.layer);
    sim::SimEntity& hunter_p = hunter(c.layer, "猎人", 3);
    server::Entity* victim = nullptr;
    if (c.victim == 0) victim = &hunter(c.layer, "猎物", 7);
    else victim = c.victim == 2127 ? monsters(s, 2127).front() : s.addM(c.victim, 40, 41);
    const size_t m = mark();
    switch (c.by) {
      case By::Player: kill(hunter_p, *victim); break;
      case By::Self: kill(sim::sim_of(*victim), *victim); break;
      case By::Pet: kill(hunter_p.put_pet_in_play(10000), *victim); break;
      case By::Beast: kill(beast_of(hunter_p), *victim); break;
      case By::Monster: kill(sim::sim_of(*s.addM(19, 40, 42)), *victim); break;
    }
    // A killed monster is gone once the strike returns: only a player victim is read afterwards.
    EXPECT_EQ(hunter_p.getProps(kScore), c.killer_after) << c.what;
    if (c.victim == 0) {
      EXPECT_FALSE(victim->isAlive()) << c.what;
      EXPECT_EQ(victim->getProps(kScore), c.dead_after) << c.what;
      if (c.dead_after == 0) {
        EXPECT_EQ(sim::sim_of(*victim).props().synced(kScore), 0) << c.what;
      }
    }
    EXPECT_EQ(floats_since(m, s.getID()), std::string(c.text).empty() ? Strings{} : Strings{c.text}) << c.what;
    if (c.victim == 2127) layer_scene(4).addM(2127, 26, 32);  // the next case's boss
  }
}

// Layers 2 and 3 revive into layer 1 (whose arrival resets the score); layers 1 and 4 revive in
// place on a random cell, which is no new arrival, so the score stays.
TEST_F(Hunt, SafeRevive) {
  struct Case {
    int layer;
    int ends_on;
    double score_after;
  };
  for (const Case& c : {Case{1, 1, 7}, Case{2, 1, 0}, Case{3, 1, 0}, Case{4, 4, 6}}) {
    sim::SimEntity& p = hunter(c.layer, "猎人", 7);
    kill(sim::sim_of(*layer_scene(c.layer).addM(19, 10, 10)), p);
    p.setProps(kScore, c.layer == 4 ? 6 : 7);  // layer 4 took it at the death; give some back
    const size_t m = mark();
    EXPECT_EQ(server.input().safe_revive(p), Error::Success) << c.layer;
    EXPECT_EQ(server.scene(p.scene_id())->getStaticID(), 250 + c.ends_on) << c.layer;
    EXPECT_EQ(p.getProps(kScore), c.score_after) << c.layer;
    EXPECT_EQ(p.combat()->getHP(), 10) << c.layer;
    EXPECT_TRUE(p.has_gene(1)) << c.layer;
    EXPECT_EQ(floats_since(m, layer_scene(1).getID()), Strings{}) << c.layer;
  }
}

TEST_F(Hunt, LayerFourRanksItsBestThreeAtTheClose) {
  sim::SimEntity& a = hunter(4, "A", 12);
  sim::SimEntity& b = hunter(4, "B", 30);
  sim::SimEntity& c = hunter(4, "C", 30);
  sim::SimEntity& d = hunter(4, "D", 0);
  sim::SimEntity& below = hunter(3, "E", 50);
  const size_t m = mark();
  server.stop_event(eid("slhd"));
  EXPECT_EQ(floats_since(m, 0), Strings{"本次降妖除魔活动，获得前三名的是：B,C,A, 他们获得了额外的活动大礼包"});
  server.simulate_restart();
  const server::EventId slhd = eid("slhd");
  EXPECT_EQ(b.getEventDataY(slhd), 1);
  EXPECT_EQ(c.getEventDataY(slhd), 2);
  EXPECT_EQ(a.getEventDataY(slhd), 3);
  EXPECT_EQ(d.getEventDataY(slhd), 4);
  EXPECT_EQ(below.getEventDataY(slhd), 0);
  EXPECT_EQ(b.getProps(kScore), 0);  // the hunt score is never saved
}

TEST_F(Hunt, LayerFourClosesWithNoNames) {
  for (bool anybody : {true, false}) {
    if (anybody) hunter(4, "A", 0);
    const size_t m = mark();
    server.stop_event(eid("slhd"));
    EXPECT_EQ(floats_since(m, 0), Strings{"本次降妖除魔活动，获得前三名的是： 他们获得了额外的活动大礼包"}) << anybody;
    start("slhd");
  }
}

}  // namespace
}  // namespace rpg
