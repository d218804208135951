// The scheduled world events on the stand-in with the shipped content and the real layer: the
// scenes each run creates and closes, the switches, the champion reset, the bonfire's defaults and
// the flower thief's generators.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "support/loaded_rules.h"
#include "sim/server.h"

namespace rpg {
namespace {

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
  struct Config {
    double sid, count, limit, type;
  };
  const Config configs[] = {{2016, 3, 10, 2}, {2017, 1, 1, 2}, {2016, 3, 10, 1}};
  const server::EventData d = server.Event().getEventData(chdd);
  const double ids[] = {d.x, d.y, d.z};
  ASSERT_EQ(generators().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    sim::SimEntity* g = server.entity(static_cast<server::EntityId>(ids[i]));
    ASSERT_TRUE(g) << i;
    EXPECT_EQ(g->getPositionX(), 230);
    EXPECT_EQ(g->getPositionY(), 200);
    const auto prop = [&](EntityProp p) { return g->getProps(value_of(p)); };
    EXPECT_EQ(prop(EntityProp::attr_mg_refresh_sid_begin), configs[i].sid) << i;
    EXPECT_EQ(prop(EntityProp::attr_mg_refresh_count_begin), configs[i].count) << i;
    EXPECT_EQ(prop(EntityProp::attr_mg_refresh_limit_begin), configs[i].limit) << i;
    EXPECT_EQ(prop(EntityProp::attr_mg_refresh_type), configs[i].type) << i;
    EXPECT_EQ(prop(EntityProp::attr_mg_refresh_interval), 2000) << i;
    EXPECT_EQ(prop(EntityProp::attr_mg_refresh_range), 18) << i;
    EXPECT_EQ(prop(EntityProp::attr_mg_monster_type_cnt), 1) << i;
  }

  // A failing second generator: the first stays with its id kept, the third is not placed.
  server.stop_event(chdd);
  EXPECT_TRUE(generators().empty());
  server.controls().fail_addMG_call(2);
  server.start_event(chdd, server.unix_time() + 600);
  EXPECT_FALSE(server.Event().isActive(chdd));
  const auto placed = generators();
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(server.Event().getEventDataX(chdd), placed[0]->getID());
  EXPECT_EQ(placed[0]->getProps(value_of(EntityProp::attr_mg_refresh_sid_begin)), 2016);
}

}  // namespace
}  // namespace rpg
