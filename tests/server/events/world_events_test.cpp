// The scheduled world events on the stand-in with the shipped content and the real layer: the
// scenes each run creates and closes, the switches, the champion reset, the bonfire's defaults and
// the flower thief's generators.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/loaded_rules.h"
#include "sim/server.h"

namespace rpg {
namespace {

// A generator as the events configure it: cell, interval, range, refresh type, monster, count
// (0: never set) and limit.
struct GeneratorRow {
  int32_t x, y;
  double interval, range, type, monster, count, limit;
};
constexpr GeneratorRow kDemons[] = {{128, 144, 1000, 15, 1, 19, 0, 10},
                                    {128, 144, 1000, 15, 1, 20, 0, 6},
                                    {128, 144, 1000, 15, 1, 21, 0, 3}};
constexpr GeneratorRow kThieves[] = {{230, 200, 2000, 18, 2, 2016, 3, 10},
                                     {230, 200, 2000, 18, 2, 2017, 1, 1},
                                     {230, 200, 2000, 18, 1, 2016, 3, 10}};

void expect_generator(sim::SimEntity* g, const GeneratorRow& r) {
  ASSERT_TRUE(g);
  ASSERT_EQ(g->kind(), sim::EntityKind::Generator);
  const std::string what = std::to_string(r.monster) + "/" + std::to_string(r.limit);
  EXPECT_EQ(g->getPositionX(), r.x) << what;
  EXPECT_EQ(g->getPositionY(), r.y) << what;
  const auto prop = [&](EntityProp p) { return g->getProps(value_of(p)); };
  EXPECT_EQ(prop(EntityProp::attr_mg_refresh_interval), r.interval) << what;
  EXPECT_EQ(prop(EntityProp::attr_mg_refresh_range), r.range) << what;
  EXPECT_EQ(prop(EntityProp::attr_mg_refresh_type), r.type) << what;
  EXPECT_EQ(prop(EntityProp::attr_mg_monster_type_cnt), 1) << what;
  EXPECT_EQ(prop(EntityProp::attr_mg_refresh_sid_begin), r.monster) << what;
  EXPECT_EQ(prop(EntityProp::attr_mg_refresh_limit_begin), r.limit) << what;
  if (r.count == 0) {
    EXPECT_FALSE(g->props().has(value_of(EntityProp::attr_mg_refresh_count_begin))) << what;
  } else {
    EXPECT_EQ(prop(EntityProp::attr_mg_refresh_count_begin), r.count) << what;
  }
}

using Events = test::LoadedRules;

TEST_F(Events, EventMapsLiveFromStartToStop) {
  struct Row {
    const char* event;
    server::MapId first;
    int32_t count;
    bool bound;                          // the scenes carry the run's stop time
    std::optional<SceneProp> layer_prop;  // set to the layer number 1..count
    bool active;
  };
  const Row rows[] = {
      {"hhzdz", 201, 1, true, {}, true},  {"tnzc", 210, 1, true, {}, true},
      {"zszb", 220, 1, true, {}, true},   {"ysjdc", 300, 1, true, {}, true},
      {"mls", 270, 2, true, {}, true},    {"slhd", 251, 4, true, SceneProp::slhd_layer, true},
      {"mhxg", 280, 12, false, SceneProp::mhxg_layer, false},
  };
  for (const Row& r : rows) {
    const int64_t stop = server.unix_time() + 900;
    server.start_event(eid(r.event), stop);
    EXPECT_EQ(server.Event().isActive(eid(r.event)), r.active) << r.event;
    for (int32_t n = 1; n <= r.count; ++n) {
      auto* s = static_cast<sim::SimScene*>(server.gdScnMgr().getSceneBySid(r.first + n - 1));
      ASSERT_TRUE(s) << r.event << " " << n;
      EXPECT_EQ(s->stop_time(), r.bound ? std::optional<int64_t>(stop) : std::nullopt) << r.event;
      if (r.layer_prop) {
        EXPECT_EQ(s->getProps(value_of(*r.layer_prop)), n) << r.event;
      }
    }
    server.advance(1000);
    server.stop_event(eid(r.event));
    for (int32_t n = 1; n <= r.count; ++n)
      EXPECT_EQ(server.gdScnMgr().getSceneBySid(r.first + n - 1), nullptr) << r.event << " " << n;
  }
  // The hunt remembers when its run started; the race starts from 0.
  server.Event().setEventDataX(eid("mls"), 9);
  const int64_t now = server.unix_time();
  server.start_event(eid("slhd"), now + 900);
  server.start_event(eid("mls"), now + 900);
  EXPECT_EQ(server.Event().getEventDataX(eid("slhd")), now);
  EXPECT_EQ(server.Event().getEventDataX(eid("mls")), 0);
}

TEST_F(Events, SwitchesHoldOneWhileTheRunLasts) {
  struct Row {
    const char* event;
    int slot;  // 0 X, 1 Y, 2 Z
  };
  for (const Row& r : {Row{"czmb", 0}, Row{"qfs", 2}, Row{"mnhs", 0}}) {
    auto slots = [&] {
      const server::EventData d = server.Event().getEventData(eid(r.event));
      return std::vector<double>{d.x, d.y, d.z};
    };
    std::vector<double> on(3, 0);
    on[static_cast<size_t>(r.slot)] = 1;
    server.start_event(eid(r.event), server.unix_time() + 600);
    EXPECT_TRUE(server.Event().isActive(eid(r.event))) << r.event;
    EXPECT_EQ(slots(), on) << r.event;
    server.advance(600000);
    EXPECT_FALSE(server.Event().isActive(eid(r.event))) << r.event;
    EXPECT_EQ(slots(), std::vector<double>(3, 0)) << r.event;
  }
}

TEST_F(Events, LastManStandingResetsTheChampionUnsaved) {
  const int32_t key = value_of(WorldProp::zszb);
  server.setWorldDataX(key, 10077);
  server.setWorldDataY(key, 5);
  server.saveWorldData(key);
  // The event's own part: without the map's script, whose load clears and saves the record.
  layer.hooks().gdMapExtension.erase(220);
  const int64_t now = server.unix_time();
  server.start_event(eid("zszb"), now + 900);
  EXPECT_EQ(server.world_memory(key).x, 0);
  EXPECT_EQ(server.world_memory(key).y, 0);
  ASSERT_TRUE(server.world_saved(key));
  EXPECT_EQ(server.world_saved(key)->x, 10077);
  EXPECT_EQ(server.Event().getEventDataX(eid("zszb")), now);
}

TEST_F(Events, BonfireWithoutAMultiplierGivesOne) {
  const int64_t cells[8][2] = {{99, 67}, {95, 63}, {99, 63}, {95, 67}, {97, 67}, {97, 63}, {99, 65}, {95, 65}};
  TableRef without_first = TableRef::make();
  without_first->set(Value(2), Value(5));
  for (TableRef other : {TableRef(), without_first}) {
    const int64_t start = server.unix_time();
    server.start_event(eid("gh"), start + 1200, other);
    sim::SimScene& city = only(3);
    std::vector<sim::SimEntity*> points;
    for (sim::SimEntity* e : city.live_members())
      if (e->kind() == sim::EntityKind::Object && e->getStaticID() == 100) points.push_back(e);
    ASSERT_EQ(points.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
      EXPECT_EQ(points[i]->getPositionX(), cells[i][0]);
      EXPECT_EQ(points[i]->getPositionY(), cells[i][1]);
      EXPECT_EQ(points[i]->getProps(value_of(EntityProp::attr_s_skill_ex_data)), 1);
      EXPECT_EQ(points[i]->getProps(value_of(EntityProp::attr_s_script_duration)), 7);
      EXPECT_EQ(points[i]->getProps(value_of(EntityProp::attr_time_to_live)), 1200);
    }
    server.advance(1000);
    server.stop_event(eid("gh"));
  }
}

// The flower thief's generators in `wc`: configured as the table has them; ids left from an
// earlier run are removed first; a generator that cannot be added ends the start with false.
TEST_F(Events, FlowerThiefClearsStaleIdsAndStopsAtAFailure) {
  sim::SimScene& wc = server.open_map(2);
  auto generators = [&] {
    std::vector<sim::SimEntity*> g;
    for (sim::SimEntity* e : wc.live_members())
      if (e->kind() == sim::EntityKind::Generator) g.push_back(e);
    return g;
  };
  const server::EventId chdd = eid("chdd");
  const server::EntityId left1 = wc.addMG(10, 5, 5)->getID();
  const server::EntityId left2 = wc.addMG(10, 6, 6)->getID();
  server.Event().setEventDataX(chdd, static_cast<double>(left1));
  server.Event().setEventDataY(chdd, static_cast<double>(left2));
  server.Event().setEventDataZ(chdd, 987654);  // gone long ago
  server.start_event(chdd, server.unix_time() + 600);
  EXPECT_TRUE(server.Event().isActive(chdd));
  EXPECT_FALSE(server.entity(left1));
  EXPECT_FALSE(server.entity(left2));
  const server::EventData d = server.Event().getEventData(chdd);
  const double ids[] = {d.x, d.y, d.z};
  ASSERT_EQ(generators().size(), 3u);
  for (size_t i = 0; i < 3; ++i) expect_generator(server.entity(static_cast<server::EntityId>(ids[i])), kThieves[i]);

  // A failing second generator: the first stays with its id kept, the third is not placed.
  server.stop_event(chdd);
  EXPECT_TRUE(generators().empty());
  server.controls().fail_addMG_call(2);
  server.start_event(chdd, server.unix_time() + 600);
  EXPECT_FALSE(server.Event().isActive(chdd));
  const auto placed = generators();
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(server.Event().getEventDataX(chdd), placed[0]->getID());
  expect_generator(placed[0], kThieves[0]);
}

// The demon defence: T1 to T3 in the main city; the stop removes them through their slots, and a
// slot left 0 by a failed generator removes nothing.
TEST_F(Events, DemonDefencePlacesAndRemovesItsGenerators) {
  const server::EventId tckm = eid("tckm");
  server.start_event(tckm, server.unix_time() + 600);
  sim::SimScene& city = only(3);
  const server::EventData d = server.Event().getEventData(tckm);
  const double ids[] = {d.x, d.y, d.z};
  for (size_t i = 0; i < 3; ++i) expect_generator(server.entity(static_cast<server::EntityId>(ids[i])), kDemons[i]);
  server.stop_event(tckm);
  for (double id : ids) EXPECT_FALSE(server.entity(static_cast<server::EntityId>(id)));

  server.controls().fail_addMG_call(2);
  server.start_event(tckm, server.unix_time() + 600);
  const size_t before = city.live_members().size();
  server.stop_event(tckm);
  EXPECT_EQ(city.live_members().size(), before - 2);
}

// The roaming bosses' cells come from the host's random source, one draw per boss, so two may
// share a cell.
TEST_F(Events, RoamingBossesTakeDrawnCells) {
  sim::SimScene& city = server.open_map(3);
  for (int i = 0; i < 4; ++i) city.addM(5315, 50, 50);
  const size_t before = city.live_members().size();
  server.random().script_ints({1, 17, 9, 9, 2, 16, 3});
  server.start_event(eid("xrboss"), server.unix_time() + 60);
  server.stop_event(eid("xrboss"));
  const auto members = city.live_members();
  ASSERT_EQ(members.size(), before + 7);
  const server::Cell expected[] = {{110, 112}, {150, 42}, {62, 232}, {62, 232}, {205, 205}, {132, 10}, {221, 151}};
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(members[before + i]->getStaticID(), 5315);
    EXPECT_EQ(members[before + i]->getPosition(), expected[i]) << i;
  }
}

}  // namespace
}  // namespace rpg
