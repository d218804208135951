// The map-script frame, the race maps, the small dungeons and the world events on the stand-in
// with the shipped content and the real layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "server/hooks/server_layer.h"
#include "server/npc/npc_frame.h"
#include "support/loaded_rules.h"
#include "server/scenes/scene_frame.h"
#include "sim/server.h"

namespace rpg {
namespace {

using sim::JournalEntry;

using Rules = test::LoadedRules;

TEST_F(Rules, TopThreeKeepsVisitingOrderAmongEqualScores) {
  struct Case {
    std::vector<double> scores;
    std::vector<size_t> ranked;  // indexes into scores, best first
  };
  const Case cases[] = {{{5, 9, 9, 7}, {1, 2, 3}}, {{0, 0}, {}}, {{3}, {0}}};
  for (const Case& c : cases) {
    sim::SimScene& s = server.open_map(2);
    std::vector<sim::SimEntity*> ps;
    for (double v : c.scores) {
      ps.push_back(&server.add_player());
      ps.back()->setProps(1, v);
    }
    const auto top = server::top_three(s, [&](server::Entity& e) {
      for (auto* p : ps)
        if (p == &e) return e.getProps(1);
      return 0.0;
    });
    for (size_t i = 0; i < 3; ++i) {
      if (i < c.ranked.size()) {
        ASSERT_TRUE(top[i]);
        EXPECT_EQ(top[i]->id, ps[c.ranked[i]]->getID());
      } else {
        EXPECT_FALSE(top[i]);
      }
    }
    for (auto* p : ps) server.log_off(*p);
  }
}

TEST_F(Rules, RaceStartOpensItsLineAfterThreeMinutes) {
  const int64_t stop = server.unix_time() + 1800;
  server.start_event(eid("mls"), stop);
  sim::SimScene& start = only(270);
  // Both race maps allow only the race skills, and no summoned beast and no pet; the finish runs
  // from its creation.
  for (server::MapId map : {270, 271}) {
    sim::SimScene& s = only(map);
    EXPECT_EQ(s.getProps(value_of(SceneProp::prop_scene_skill_limit)), eid("mls")) << map;
    EXPECT_EQ(s.getProps(value_of(SceneProp::prop_scene_dog_limit_in)), 1) << map;
    EXPECT_EQ(s.getProps(value_of(SceneProp::prop_scene_pet_limit_in)), 1) << map;
    EXPECT_EQ(s.getProps(value_of(SceneProp::mls_begin_state)), map == 271 ? 1 : 0) << map;
  }
  sim::SimEntity& p = server.add_player();
  server.scene_table().conveyentitytoscene(p, 270);
  ASSERT_EQ(p.scene_id(), start.getID());
  EXPECT_EQ(start.getProps(value_of(SceneProp::scene_time_remain)), 180);
  EXPECT_EQ(p.getProps(value_of(EntityProp::attr_pkmode)), value_of(EntityProp::pk_Any));
  EXPECT_EQ(server.input().walk(p, 40, 66), Error::Scene_Not_Allow);
  server.advance(180000);
  EXPECT_EQ(start.getProps(value_of(SceneProp::mls_begin_state)), 1);
  EXPECT_EQ(start.getProps(value_of(SceneProp::scene_time_remain)), 1800 - 180);
  EXPECT_EQ(server.input().walk(p, 40, 66), Error::Success);
  // What the players were told of the race state and the time left: the newcomer during the wait
  // the wait's end, to him alone; at the start everybody inside at once; a newcomer after the
  // start the time to the event's stop.
  const double remain = value_of(SceneProp::scene_time_remain), state = value_of(SceneProp::mls_begin_state);
  auto told = [&](server::EntityId who, double prop) {
    std::vector<double> values;
    for (const auto& e : server.journal().of(JournalEntry::Kind::Sync)) {
      const bool scene_wide = e.op == "Scene.syncProps" && e.target == start.getID() &&
                              std::find(e.data.begin() + 2, e.data.end(), Value(who)) != e.data.end();
      if ((e.op == "syncSceneProps" && e.target == who) || scene_wide)
        if (e.data[0].as_number() == prop) values.push_back(e.data[1].as_number());
    }
    return values;
  };
  sim::SimEntity& late = server.add_player();
  server.scene_table().conveyentitytoscene(late, 270);
  EXPECT_EQ(told(p.getID(), remain), (std::vector<double>{180, 1800 - 180}));
  EXPECT_EQ(told(p.getID(), state), (std::vector<double>{0, 1, 1}));
  EXPECT_EQ(told(late.getID(), remain), (std::vector<double>{1800 - 180}));
  EXPECT_EQ(told(late.getID(), state), (std::vector<double>{1}));
  std::vector<std::string> floats;
  for (const auto& e : server.journal().of(JournalEntry::Kind::Float)) floats.push_back(e.text);
  const std::vector<std::string> expected = {"比赛将在两分钟后开始!!!", "比赛将在一分钟后开始!!!", "比赛将在30秒后开始!!!",
                                             "比赛将在20秒后开始!!!", "比赛将在10秒后开始!!!", "比赛开始!!!"};
  EXPECT_EQ(floats, expected);
  // Only the nine race skills, on both maps.
  for (server::MapId map : {270, 271})
    for (int32_t skill : {2030, 2031, 2032, 2033, 2034, 2039, 2040, 2041, 2042, 2043, 2044, 2045, 2046, 101, 1001}) {
      const bool race = (skill >= 2031 && skill <= 2033) || (skill >= 2040 && skill <= 2045);
      EXPECT_EQ(server::call(layer.hooks().gdMapExtension, map, &server::MapHooks::isskillallow, skill),
                race ? Error::Success : Error::Combat_InvalidSkill)
          << map << " " << skill;
    }
  server.stop_event(eid("mls"));
  EXPECT_EQ(server.gdScnMgr().getSceneBySid(270), nullptr);
  EXPECT_EQ(server.gdScnMgr().getSceneBySid(271), nullptr);
}

TEST_F(Rules, InstanceSides) {
  const server::PropId pk = value_of(EntityProp::attr_pkmode), faction = value_of(EntityProp::attr_faction_id);
  // Players: pushed (pk mode and faction) in the five maps that give sides, left alone elsewhere.
  for (server::MapId map : {1006, 1008, 1011, 1015, 1016, 1001}) {
    sim::SimEntity& p = server.add_player();
    ASSERT_EQ(server.scene_table().conveyentitytoNewInstance(p, map), Error::Success);
    const bool sided = map != 1001;
    EXPECT_EQ(p.props().synced(pk), sided ? std::optional<double>(value_of(EntityProp::pk_Faction)) : std::nullopt) << map;
    EXPECT_EQ(p.props().synced(faction), sided ? std::optional<double>(100) : std::nullopt) << map;
  }
  // Monsters: set, not pushed; `syld` gives them none.
  struct Case {
    server::MapId map;
    int32_t monster;
    double faction;
    EntityProp pk;
  };
  const Case cases[] = {
      {1006, 19, 0, EntityProp::gst_Idle},  // no side: both read 0
      {1008, 1036, 100, EntityProp::pk_Faction}, {1008, 1066, 100, EntityProp::pk_Faction},
      {1008, 1067, 100, EntityProp::pk_Faction}, {1008, 1088, 101, EntityProp::pk_Faction},
      {1008, 19, 101, EntityProp::pk_Faction},   {1011, 1087, 100, EntityProp::pk_Faction},
      {1011, 1097, 101, EntityProp::pk_Faction}, {1015, 1088, 100, EntityProp::pk_Faction},
      {1015, 1097, 102, EntityProp::pk_FactionMOnly}, {1015, 19, 101, EntityProp::pk_Faction},
      {1016, 1089, 100, EntityProp::pk_Faction}, {1016, 1036, 101, EntityProp::pk_Faction},
  };
  for (const Case& c : cases) {
    sim::SimEntity& p = server.add_player();
    ASSERT_EQ(server.scene_table().conveyentitytoNewInstance(p, c.map), Error::Success);
    server::Entity* m = server.scene(p.scene_id())->addM(c.monster, 10, 10);
    ASSERT_TRUE(m) << c.monster;
    EXPECT_EQ(m->getProps(faction), c.faction) << c.map << " " << c.monster;
    EXPECT_EQ(m->getProps(pk), value_of(c.pk)) << c.map << " " << c.monster;
    EXPECT_FALSE(sim::sim_of(*m).props().synced(pk)) << c.map << " " << c.monster;
  }
}

// What a small dungeon gives inside it goes with the player who leaves: the pick-up buff of
// `cyxg` and `cymy`, the mining tool of `bkdk`. Whoever stays keeps it.
TEST_F(Rules, SmallDungeonsTakeTheirOwnOnLeaving) {
  struct Case {
    server::MapId map;
    bool tool;  // else the buff
  };
  for (const Case& c : {Case{1002, false}, Case{1003, false}, Case{1004, true}}) {
    sim::SimEntity& goes = server.add_player();
    sim::SimEntity& stays = server.add_player();
    ASSERT_EQ(server.scene_table().conveyentitytoNewInstance(goes, c.map), Error::Success);
    server.scene_table().conveyentitytoSpecificInstance(stays, c.map, goes.scene_id());
    auto holds = [&](sim::SimEntity& p) { return c.tool ? p.getItemCount(70174) > 0 : p.has_gene(10100); };
    for (sim::SimEntity* p : {&goes, &stays}) {
      if (c.tool) ASSERT_TRUE(p->keep_in_bag(70174, 1));
      else p->addGene(10100);
      p->keep_in_bag(84024, 1);
    }
    server.scene_table().conveyBack(goes);
    EXPECT_FALSE(holds(goes)) << c.map;
    EXPECT_TRUE(holds(stays)) << c.map;
    EXPECT_EQ(goes.getItemCount(84024), 1) << c.map;
  }
}

TEST_F(Rules, MiningDungeonClosesAfterFifteenMinutes) {
  sim::SimEntity& p = server.add_player();
  ASSERT_EQ(server.scene_table().conveyentitytoNewInstance(p, 1004), Error::Success);
  const server::InstanceId id = p.scene_id();
  server.advance(899999);
  EXPECT_TRUE(server.scene(id));
  server.advance(1);
  EXPECT_FALSE(server.scene(id));
}

TEST_F(Rules, BonfireLivesTheRunAndSurvivesAReload) {
  const int64_t now = server.unix_time();
  TableRef other = TableRef::make();
  other->set(Value(1), Value(3));
  server.open_map(3);
  server.start_event(eid("gh"), now + 600, other);
  sim::SimScene& city = only(3);
  std::vector<server::Entity*> points;
  city.forEachEntity([&](server::Entity& e) {
    if (e.getStaticID() == 100 && !e.isP()) points.push_back(&e);
  });
  ASSERT_EQ(points.size(), 8u);
  EXPECT_EQ(points[0]->getProps(value_of(EntityProp::attr_time_to_live)), 600);
  EXPECT_EQ(points[0]->getProps(value_of(EntityProp::attr_s_skill_ex_data)), 3);
  // Each of the eight exp point cells takes one player while the fire burns, and none after.
  const int32_t cells[8][2] = {{99, 67}, {95, 63}, {99, 63}, {95, 67}, {97, 67}, {97, 63}, {99, 65}, {95, 65}};
  for (const auto& cell : cells) EXPECT_EQ(city.block_flags(cell[0], cell[1]), 0x4000) << cell[0] << "," << cell[1];
  sim::SimEntity& a = server.add_player({.map = 3});
  sim::SimEntity& b = server.add_player({.map = 3});
  EXPECT_EQ(server.input().walk(a, 99, 67), Error::Success);
  EXPECT_EQ(server.input().walk(b, 99, 67), Error::ThingsOverMax);
  layer.loader().reload("data/event_extension_data", layer);
  server.stop_event(eid("gh"));
  int left = 0;
  city.forEachEntity([&](server::Entity& e) { left += e.isP() ? 0 : 1; });
  EXPECT_EQ(left, 0);
  for (const auto& cell : cells) EXPECT_EQ(city.block_flags(cell[0], cell[1]), 0) << cell[0] << "," << cell[1];
  // The layout forgets the exp points it removed.
  layer.env().table("gdfirePos")->get("exppos").as_table().for_each(
      [](const Value&, const Value& e) { EXPECT_EQ(e.as_table().raw_get("id").as_number(), 0); });
}

TEST_F(Rules, GeneratorsAndTheRoamingBoss) {
  // Demon defence past a failing second generator: it stores 0 there and places the third.
  server.controls().fail_addMG_call(2);
  server.start_event(eid("tckm"), server.unix_time() + 600);
  const auto d = server.Event().getEventData(eid("tckm"));
  EXPECT_NE(d.x, 0);
  EXPECT_EQ(d.y, 0);
  EXPECT_NE(d.z, 0);
  // Flower thief: no `wc` scene answers true and places nothing; a failing generator answers false.
  EXPECT_TRUE(server.Event().isActive(eid("tckm")));
  server.start_event(eid("chdd"), server.unix_time() + 600);
  EXPECT_TRUE(server.Event().isActive(eid("chdd")));
  server.stop_event(eid("chdd"));
  server.open_map(2);
  server.controls().fail_addMG_call(1);
  server.start_event(eid("chdd"), server.unix_time() + 600);
  EXPECT_FALSE(server.Event().isActive(eid("chdd")));
  // Roaming boss with 10, 4 and 0 alive.
  // Only living bosses count: a dead one and other monsters do not.
  struct Case {
    int alive;
    int added;
    int dead = 0;    // bosses that are no longer alive
    int others = 0;  // monsters of another id
  };
  for (const Case& c : {Case{10, 0}, Case{4, 7}, Case{0, 11}, Case{12, 0}, Case{9, 2, 2, 3}}) {
    sim::SimScene& city = only(3);
    city.forEachEntityM([&](server::Entity& m) { city.rmvEntity(m.getID()); });
    for (int i = 0; i < c.alive; ++i) city.addM(5315, 50, 50);
    for (int i = 0; i < c.others; ++i) city.addM(19, 50, 50);
    for (int i = 0; i < c.dead; ++i) static_cast<sim::SimEntity*>(city.addM(5315, 50, 50))->set_alive(false);
    server.start_event(eid("xrboss"), server.unix_time() + 60);
    EXPECT_FALSE(server.Event().isActive(eid("xrboss")));
    server.stop_event(eid("xrboss"));
    int bosses = 0;
    city.forEachEntityM([&](server::Entity& m) { bosses += m.isAlive() && m.getStaticID() == 5315 ? 1 : 0; });
    EXPECT_EQ(bosses, c.alive + c.added) << c.alive;
    const std::string text = server.journal().of(JournalEntry::Kind::Float).back().text;
    EXPECT_EQ(text, c.alive >= 10 ? "还有" + std::to_string(c.alive) + "只亢金龙残影藏在曼戈城野外， 大家快去寻找！"
                                  : std::string("亢金龙残影已在曼戈城多出刷新,各位勇士速速前往消灭"));
  }
}

}  // namespace
}  // namespace rpg
