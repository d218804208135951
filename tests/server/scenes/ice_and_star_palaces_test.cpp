// The ice palace layers, the village outskirts' first-visit gift and the star palace layers, on
// the stand-in with the shipped content and the real layer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "server/scenes/activity_rules.h"
#include "sim/server.h"

namespace rpg {
namespace {

using sim::JournalEntry;

using Palaces = test::ActivityRules;
using Gain = test::ActivityRules::Gain;

TEST_F(Palaces, SharedEntriesStaySharedOverAReload) {
  for (int pass = 0; pass < 2; ++pass) {
    const auto& maps = layer.hooks().gdMapExtension;
    EXPECT_EQ(maps.find(2010), maps.find(2011)) << pass;
    EXPECT_NE(maps.find(2010), maps.find(2012)) << pass;
    for (int64_t id = 281; id <= 291; ++id) EXPECT_EQ(maps.find(id), maps.find(280)) << id;
    const server::MapHooks* outskirts = maps.find(999);
    ASSERT_NE(outskirts, nullptr);
    EXPECT_TRUE(static_cast<bool>(outskirts->onEntityEnter));
    EXPECT_FALSE(static_cast<bool>(outskirts->onLoad));
    layer.loader().forget("data/map_extension_data");
    layer.load();
  }
}

TEST_F(Palaces, IceTimeRunsOutAtTheMinutePushAndTheStayIsSaved) {
  const server::EventId jtbg = eid("jtbg");
  sim::SimEntity& p = server.add_player();
  p.setEventDataX(jtbg, 14000);
  ASSERT_EQ(server.scene_table().conveyTeamtoNewInstance(p, 2010), Error::Success);
  const server::InstanceId layer1 = p.scene_id();
  // The arrival tells him the 400 s left, and the layer's counters.
  EXPECT_EQ(told(p, SceneProp::scene_time_remain), 400);
  EXPECT_EQ(told(p, SceneProp::max_monster), 0);
  EXPECT_EQ(told(p, SceneProp::now_monster), 0);
  server.advance(360000);
  EXPECT_EQ(told(p, SceneProp::scene_time_remain), 40);
  EXPECT_EQ(p.scene_id(), layer1);
  // The first minute's push at which 400 s have passed leads him out to NPC 190 (placed in map 3).
  server.advance(60000);
  EXPECT_EQ(told(p, SceneProp::scene_time_remain), -20);
  ASSERT_NE(p.scene_id(), layer1);
  EXPECT_EQ(server.scene(p.scene_id())->getStaticID(), 3);
  EXPECT_EQ(server.journal().of(JournalEntry::Kind::Convey).back().op, "conveyentitytoNPC");
  // His whole stay went into the time he used, and was saved.
  EXPECT_EQ(p.getEventDataX(jtbg), 14420);
  ASSERT_TRUE(p.event_data().saved(jtbg));
  EXPECT_EQ(p.event_data().saved(jtbg)->x, 14420);
  // Coming in again with his time used up takes him out at once.
  ASSERT_EQ(server.scene_table().conveyTeamtoNewInstance(p, 2010), Error::Success);
  EXPECT_EQ(server.scene(p.scene_id())->getStaticID(), 3);
  EXPECT_EQ(told(p, SceneProp::scene_time_remain), -20);
}

TEST_F(Palaces, IceFirstLayersCountEveryMonsterThatComesIn) {
  sim::SimEntity& p = server.add_player();
  ASSERT_EQ(server.scene_table().conveyTeamtoNewInstance(p, 2011), Error::Success);
  sim::SimScene& s = *server.scene(p.scene_id());
  server::Entity* a = s.addM(2102, 40, 40);
  server::Entity* b = s.addM(2102, 41, 40);
  ASSERT_TRUE(a && b);
  // Counted, not pushed; timer 2 pushes both once, 3 s after the creation.
  EXPECT_EQ(prop(s, SceneProp::max_monster), 2);
  EXPECT_EQ(prop(s, SceneProp::now_monster), 2);
  EXPECT_TRUE(pushed(s, SceneProp::max_monster).empty());
  server.advance(3000);
  EXPECT_EQ(pushed(s, SceneProp::max_monster), std::vector<double>{2});
  EXPECT_EQ(pushed(s, SceneProp::now_monster), std::vector<double>{2});
  // A newcomer is told both.
  sim::SimEntity& q = server.add_player();
  server.scene_table().conveyentitytoSpecificInstance(q, 2011, s.getID());
  EXPECT_EQ(told(q, SceneProp::max_monster), 2);
  EXPECT_EQ(told(q, SceneProp::now_monster), 2);
  // A death lowers the count left, pushes and logs it; a monster brought in again counts anew.
  kill(p, *a);
  EXPECT_EQ(pushed(s, SceneProp::now_monster), (std::vector<double>{2, 1}));
  EXPECT_EQ(logs("log.info").back(), "jtbg monster cnt = 1");
  ASSERT_TRUE(s.addM(2102, 40, 40));
  EXPECT_EQ(prop(s, SceneProp::max_monster), 3);
  EXPECT_EQ(prop(s, SceneProp::now_monster), 2);
  // A player's death is not counted.
  kill(sim::sim_of(*b), q);
  EXPECT_EQ(prop(s, SceneProp::now_monster), 2);
}

TEST_F(Palaces, IceLastLayerBringsTheFinalTwoWhenTwoAreLeft) {
  sim::SimEntity& p = server.add_player();
  ASSERT_EQ(server.scene_table().conveyTeamtoNewInstance(p, 2012), Error::Success);
  sim::SimScene& s = *server.scene(p.scene_id());
  EXPECT_EQ(prop(s, SceneProp::max_monster), 6);
  EXPECT_EQ(prop(s, SceneProp::now_monster), 6);
  std::vector<server::EntityId> six;
  for (int i = 0; i < 6; ++i) six.push_back(s.addM(2103, 45, 50)->getID());
  EXPECT_EQ(prop(s, SceneProp::now_monster), 6);  // arrivals are not counted here
  auto finals = [&] {
    std::vector<std::pair<int32_t, server::Cell>> out;
    s.forEachEntityM([&](server::Entity& m) {
      if (m.getStaticID() != 2103) out.push_back({m.getStaticID(), m.getPosition()});
    });
    return out;
  };
  for (int i = 0; i < 3; ++i) kill(p, *s.getEntity(six[i]));
  EXPECT_TRUE(finals().empty());
  kill(p, *s.getEntity(six[3]));
  const std::vector<std::pair<int32_t, server::Cell>> expected = {{2109, {38, 62}}, {2110, {52, 62}}};
  EXPECT_EQ(finals(), expected);
  kill(p, *s.getEntity(six[4]));
  kill(p, *s.getEntity(six[5]));
  EXPECT_EQ(prop(s, SceneProp::now_monster), 0);
  EXPECT_EQ(pushed(s, SceneProp::now_monster), (std::vector<double>{5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(logs("log.info").back(), "jtbg monster cnt = 0");
  EXPECT_EQ(finals().size(), 2u);
}

TEST_F(Palaces, IceWithoutAnAllowanceLogsAndLeadsNobodyOut) {
  layer.env().table("gdEventData")->get(eid("jtbg")).as_table().set("datax", Value());
  const size_t errors = logs("log.error").size();
  sim::SimEntity& p = server.add_player();
  ASSERT_EQ(server.scene_table().conveyTeamtoNewInstance(p, 2010), Error::Success);
  const server::InstanceId layer1 = p.scene_id();
  EXPECT_EQ(logs("log.error").size(), errors + 1);
  server.advance(60000 * 3);
  EXPECT_EQ(logs("log.error").size(), errors + 4);  // one per timer run, not one per player
  EXPECT_EQ(told(p, SceneProp::scene_time_remain), std::nullopt);
  EXPECT_EQ(p.scene_id(), layer1);
}

TEST_F(Palaces, OutskirtsGiftIsLaidForAPlayerAloneOnly) {
  sim::SimScene& s = server.open_map(999);
  const server::PropId once = value_of(EntityProp::attr_onlyonce_firstscene);
  sim::SimEntity& there = server.add_player();
  there.setProps(once, 1);
  server.scene_table().conveyentitytoscene(there, 999);
  // A first visit while somebody else is there lays nothing and leaves the gift due.
  sim::SimEntity& p = server.add_player({.map = 999});
  EXPECT_EQ(p.getProps(once), 0);
  EXPECT_EQ(s.getEntityCount(), 2);
  server.log_off(there);
  server.scene_table().conveyBack(p);
  // The next lone visit lays all 24 stacks, in table order, and marks the gift given (saved).
  server.scene_table().conveyentitytoscene(p, 999);
  EXPECT_EQ(p.getProps(once), 1);
  EXPECT_EQ(p.props().saved(once), 1);
  struct Stack {
    int32_t item;
    int64_t count;
    server::Cell cell;
    bool operator==(const Stack&) const = default;
  };
  std::vector<Stack> laid;
  for (sim::SimEntity* e : s.live_members())
    if (e->kind() == sim::EntityKind::GroundItem) laid.push_back({e->getStaticID(), e->ground_count, e->getPosition()});
  ASSERT_EQ(laid.size(), 24u);
  EXPECT_EQ(laid.front(), (Stack{2, 1000, {27, 22}}));
  EXPECT_EQ(laid[7], (Stack{4, 10, {30, 23}}));
  EXPECT_EQ(laid.back(), (Stack{40046, 5, {31, 26}}));
  // Laid once: a later visit of his lays nothing more; the stacks still lying there keep a
  // newcomer's gift due.
  server.scene_table().conveyBack(p);
  server.scene_table().conveyentitytoscene(p, 999);
  sim::SimEntity& late = server.add_player({.map = 999});
  EXPECT_EQ(late.getProps(once), 0);
  EXPECT_EQ(s.getEntityCount(), 26);
}

TEST_F(Palaces, StarPalaceArrivalsPayByRankAndAnnounceOnEveryThirdLayer) {
  server.start_event(eid("mhxg"), server.unix_time() + 3600);
  const int32_t reward = value_of(Opcode::mhxglayerreward);
  struct Case {
    int32_t layer;
    int32_t rank;  // the arrival's rank: earlier arrivals come first
    double exp;
    bool announced;
  };
  const Case cases[] = {{3, 1, 9705, true}, {2, 1, 8470, false},  {12, 4, 3200, false},
                        {12, 3, 6600, true}, {6, 2, 8800, true}, {1, 5, 2100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer * 100 + c.rank);
    sim::SimScene& s = only(279 + c.layer);
    s.setProps(value_of(SceneProp::mhxg_player_index), c.rank - 1);
    sim::SimEntity& p = server.add_player({.name = "星" + std::to_string(c.layer), .level = 50});
    const size_t floats = server.journal().of(JournalEntry::Kind::Float).size();
    server.scene_table().conveyentitytoscene(p, 279 + c.layer);
    ASSERT_EQ(p.scene_id(), s.getID());
    EXPECT_EQ(gains(p), (std::vector<Gain>{{c.exp, reward, c.layer}}));
    const auto all = server.journal().of(JournalEntry::Kind::Float);
    const std::string text = "玩家[" + p.getName() + "]第" + std::to_string(c.rank) + "个抵达第" +
                             std::to_string(c.layer) + "层,获得额外奖励!!!";
    std::vector<int64_t> layers;
    for (size_t i = floats; i < all.size(); ++i) {
      EXPECT_EQ(all[i].text, text);
      layers.push_back(all[i].target);
    }
    EXPECT_EQ(layers.size(), c.announced ? 12u : 0u);
    if (c.announced) {
      EXPECT_EQ(layers.front(), only(280).getID());
      EXPECT_EQ(layers.back(), only(291).getID());
    }
    server.log_off(p);
  }
}

TEST_F(Palaces, StarPalacePaysEveryTenSecondsAndTenMinutesAndAgainOnReentry) {
  server.start_event(eid("mhxg"), server.unix_time() + 7200);
  sim::SimEntity& p = server.add_player({.level = 50});
  sim::SimEntity& dead = server.add_player({.level = 60});
  for (sim::SimEntity* e : {&p, &dead}) server.scene_table().conveyentitytoscene(*e, 280);
  kill(sim::sim_of(*only(280).addM(2101, 10, 10)), dead);
  const size_t arrivals = gains(p).size();
  server.advance(10000);
  EXPECT_EQ(gains(p).back(), (Gain{15480, 0, 0}));
  EXPECT_EQ(gains(dead).back(), (Gain{18480, 0, 0}));  // dead players are paid too
  // 60 runs of timer 1; the tenth minute's run of timer 2 comes after them (the payouts raise
  // his level meanwhile: back to 50 for the tenth minute).
  server.advance(589999);
  p.set_level(50);
  server.advance(1);
  const std::vector<Gain> all = gains(p);
  ASSERT_EQ(all.size(), arrivals + 61);
  EXPECT_EQ(all[all.size() - 2], (Gain{15480, 0, 0}));
  EXPECT_EQ(all.back(), (Gain{155280, 0, 0}));
  // Leaving and coming back takes the next index and pays the arrival again by it.
  server.scene_table().conveyBack(p);
  server.scene_table().conveyentitytoscene(p, 280);
  EXPECT_EQ(only(280).getProps(value_of(SceneProp::mhxg_player_index)), 3);
  EXPECT_EQ(gains(p).back(), (Gain{1 * 300 + 3000, value_of(Opcode::mhxglayerreward), 1}));
}

TEST_F(Palaces, StarLayerNeverSetPaysNothingAndLogsOnce) {
  const auto id = server.scene_table().onCreate(285);
  ASSERT_TRUE(id);
  sim::SimEntity& p = server.add_player({.level = 50});
  const size_t errors = logs("log.error").size();
  server.scene_table().conveyentitytoSpecificInstance(p, 285, *id);
  EXPECT_EQ(logs("log.error").size(), errors + 1);
  server.advance(10000);
  EXPECT_EQ(logs("log.error").size(), errors + 2);
  EXPECT_TRUE(gains(p).empty());
  EXPECT_TRUE(server.journal().of(JournalEntry::Kind::Float).empty());
}

}  // namespace
}  // namespace rpg
