// The arena on map 300, run by its world event on the stand-in with the shipped content.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "server/scenes/pvp_fixture.h"

namespace rpg {
namespace {

using Strings = std::vector<std::string>;
constexpr int32_t kRank = value_of(WorldProp::ysjdc_rank);

struct Arena : test::PvpMaps {
  Arena() { start("ysjdc"); }
  sim::SimScene& arena() { return only(300); }
  server::EventId ev() { return eid("ysjdc"); }
  sim::SimEntity& fighter(const char* name, double points = 0, int32_t level = 1) {
    sim::SimEntity& p = inside(300, {50, 50}, {.name = name, .level = level});
    p.setEventDataX(ev(), points);
    return p;
  }
  double x(const sim::SimEntity& p) { return p.getEventDataX(eid("ysjdc")); }
};

TEST_F(Arena, ArrivalExperienceAndATotemPickKeptOverARevive) {
  sim::SimEntity& p = fighter("p", 0);
  EXPECT_EQ(p.props().synced(value_of(EntityProp::attr_pkmode)), value_of(EntityProp::pk_Any));
  EXPECT_EQ(synced_x(p, "ysjdc"), 0);
  sim::SimEntity& dead = fighter("dead");
  kill(sim::sim_of(*arena().addM(19, 1, 1)), dead);
  server.advance(25000 * 3);
  EXPECT_EQ(gained(p, "exp", Opcode::Op_Activity, ev()), 30);
  EXPECT_EQ(gained(dead, "exp", Opcode::Op_Activity, ev()), 30);
  // A totem pick is worth a point; the revive on a random cell of the arena is no new arrival.
  sim::SimEntity& totem = sim::sim_of(*arena().addM(2131, 50, 51));
  EXPECT_EQ(server.input().pick(dead, totem), Error::Success);
  EXPECT_EQ(x(dead), 1);
  EXPECT_EQ(synced_x(dead, "ysjdc"), 1);
  EXPECT_TRUE(dead.has_gene(50000));
  EXPECT_EQ(server.input().safe_revive(dead), Error::Success);
  EXPECT_EQ(dead.scene_id(), arena().getID());
  EXPECT_EQ(x(dead), 1);
  EXPECT_EQ(dead.combat()->getHP(), 10);
  // Leaving and coming back starts again at 0.
  server.scene_table().conveyBack(dead);
  server.scene_table().conveyentitytoscene(dead, 300);
  EXPECT_EQ(x(dead), 0);
}

TEST_F(Arena, KillPoints) {
  enum class By { Player, Pet, Monster };
  struct Case {
    const char* what;
    By by;
    int32_t victim;  // 0: a player with `victim_points`
    double victim_points;
    double killer_after, victim_after;
    const char* text;
  };
  const Case cases[] = {
      {"robs 5: nothing", By::Player, 0, 5, 3, 5, ""},
      {"robs 6: floor 4.8", By::Player, 0, 6, 7, 2, ""},
      {"robs 100", By::Player, 0, 100, 83, 20, ""},
      {"a pet robs nothing", By::Pet, 0, 100, 3, 100, ""},
      {"a monster robs nothing", By::Monster, 0, 100, 3, 100, ""},
      {"fighter", By::Player, 2041, 0, 13, 0, ""},
      {"king", By::Player, 2042, 0, 203, 0, "角斗之王被[勇士]击杀!!!"},
      {"king by a pet", By::Pet, 2042, 0, 3, 0, ""},
      {"another monster", By::Player, 19, 0, 3, 0, ""},
  };
  for (const Case& c : cases) {
    sim::SimEntity& killer = fighter("勇士", 3);
    server::Entity* victim = c.victim == 0 ? &fighter("猎物", c.victim_points) : arena().addM(c.victim, 50, 52);
    const size_t m = mark();
    switch (c.by) {
      case By::Player: kill(killer, *victim); break;
      case By::Pet: kill(killer.put_pet_in_play(10000), *victim); break;
      case By::Monster: kill(sim::sim_of(*arena().addM(19, 50, 53)), *victim); break;
    }
    EXPECT_EQ(x(killer), c.killer_after) << c.what;
    if (c.victim == 0) {
      EXPECT_EQ(victim->getEventDataX(ev()), c.victim_after) << c.what;
    }
    EXPECT_EQ(floats_since(m, arena().getID()), std::string(c.text).empty() ? Strings{} : Strings{c.text}) << c.what;
  }
}

// The draw every 4 minutes: above 3 players one of each third (the last takes the remainder) in
// visiting order, else everybody.
TEST_F(Arena, DrawOfThree) {
  struct Case {
    int players;
    std::vector<int64_t> draws;  // answers of the three random draws
    std::vector<int> gainers;    // numbers in visiting order, from 1
  };
  const Case cases[] = {
      {4, {1, 1, 2}, {1, 2, 4}},
      {4, {1, 1, 1}, {1, 2, 3}},
      {9, {2, 3, 1}, {2, 6, 7}},
      {3, {}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    std::vector<sim::SimEntity*> ps;
    for (int i = 0; i < c.players; ++i) ps.push_back(&fighter("p"));
    for (int64_t d : c.draws) server.random().script_ints({d});
    server.advance(240000);
    for (int i = 0; i < c.players; ++i) {
      const bool gains = std::find(c.gainers.begin(), c.gainers.end(), i + 1) != c.gainers.end();
      EXPECT_EQ(x(*ps[i]), gains ? 50 : 0) << c.players << " " << i + 1;
      if (gains) {
        EXPECT_EQ(synced_x(*ps[i], "ysjdc"), 50) << c.players << " " << i + 1;
      }
    }
    server.stop_event(eid("ysjdc"));
    start("ysjdc");
  }
}

// Twelve visited with 1 to 10, then 20, then 15: 20 replaces the 1, then 15 the 2; places run
// 20, 15, 10, ... 3; the experience follows the level of place 1 (60).
TEST_F(Arena, CloseKeepsTheTopTen) {
  std::vector<sim::SimEntity*> ps;
  for (int s = 1; s <= 10; ++s) ps.push_back(&fighter(("p" + std::to_string(s)).c_str(), s, 30 + s));
  ps.push_back(&fighter("p20", 20, 60));
  ps.push_back(&fighter("p15", 15, 90));
  const size_t m = mark();
  server.stop_event(eid("ysjdc"));
  EXPECT_EQ(floats_since(m, 0), Strings{"本次勇士竞技场活动已经结束!"});
  const std::string text =
      "第一名: p20 积分: 20\n第二名: p15 积分: 15\n第三名: p10 积分: 10\n第四名: p9 积分: 9\n第五名: p8 积分: 8\n"
      "第六名: p7 积分: 7\n第七名: p6 积分: 6\n第八名: p5 积分: 5\n第九名: p4 积分: 4\n第十名: p3 积分: 3\n";
  EXPECT_EQ(server.world_saved(kRank)->str, text);
  EXPECT_FALSE(server.world_synced(kRank));
  server.simulate_restart();
  const double rates[] = {100, 80, 75, 70, 65, 60, 55, 50, 45, 40};
  // Places by player: p20, p15, p10 .. p3; p1 and p2 are out.
  const std::vector<size_t> by_place = {10, 11, 9, 8, 7, 6, 5, 4, 3, 2};
  for (size_t k = 0; k < by_place.size(); ++k) {
    const sim::SimEntity& p = *ps[by_place[k]];
    EXPECT_EQ(p.getEventDataY(ev()), k + 1) << k;
    EXPECT_EQ(p.getEventDataZ(ev()), rates[k] * 60 * 60 * 60) << k;
  }
  EXPECT_EQ(ps[10]->getEventDataZ(ev()), 21600000);
  EXPECT_EQ(ps[2]->getEventDataZ(ev()), 8640000);
  for (size_t out : {0, 1}) {
    EXPECT_EQ(ps[out]->getEventDataY(ev()), 11) << out;
    EXPECT_EQ(ps[out]->getEventDataZ(ev()), 0) << out;
    EXPECT_EQ(ps[out]->getEventDataX(ev()), out + 1) << out;  // the score is saved with the outcome
  }
}

// Loading the map module again registers every entry again: the running arena goes on, paying
// each tick once.
TEST_F(Arena, ReloadRegistersTheMapsAgain) {
  sim::SimEntity& p = fighter("p");
  layer.loader().reload("data/map_extension_data", layer);
  for (server::MapId map : {201, 210, 220, 251, 252, 253, 254, 300})
    EXPECT_TRUE(layer.hooks().gdMapExtension.find(map)) << map;
  server.advance(25000);
  EXPECT_EQ(gained(p, "exp", Opcode::Op_Activity, ev()), 10);
}

TEST_F(Arena, CloseWithNobodyStoresAnEmptyRanking) {
  server.setWorldDataStr(kRank, "old");
  const size_t m = mark();
  server.stop_event(eid("ysjdc"));
  EXPECT_EQ(floats_since(m, 0), Strings{"本次勇士竞技场活动已经结束!"});
  ASSERT_TRUE(server.world_saved(kRank));
  EXPECT_EQ(server.world_saved(kRank)->str, "");
}

}  // namespace
}  // namespace rpg
