// The siege war's three world events on the stand-in with the shipped content: the day rules of
// the siege and its guards, the castle district emptied and the gates closed, the guards'
// generators and the weekly reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/scenes/pvp_fixture.h"

namespace rpg {
namespace {

using Strings = std::vector<std::string>;
// Each test starts one of three events by its key, gcz, scswj or gczzs, and reads the effect back
// from scenes, guild properties, world data and event data. The events depend on each other's
// state: scswj places its generators in the scenes that gcz created, and gcz gives its defences to
// the holder that gczzs may have cleared. A test must therefore set the clock, server age and
// flags before the start, and start gcz first where scswj is to place anything. The table tests
// build a second fixture for each case.
constexpr server::PropId kApply = value_of(GuildProp::guild_apply_gcz);
constexpr int32_t kHolderKey = value_of(WorldProp::city_master_guild);
constexpr int32_t kFourDays = value_of(WorldProp::city_own4days_reward);
constexpr int32_t kBestKiller = value_of(WorldProp::prop_gcz_kill_most);
// These are cells of map 3. The tests compare the number of blocked ones with 8, so a cell added
// here changes that expectation too.
constexpr server::Cell kGates[] = {{324, 183}, {325, 182}, {325, 183}, {327, 180},
                                   {328, 179}, {328, 180}, {329, 178}, {329, 179}};

// Days of March 2027: the 3rd is a Wednesday.
enum Day : int32_t { Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

// The begin day of 10 lies past the day 3 from which a siege is held, so tests that don't vary the
// age need not set it. The empty TestBody makes the struct concrete, which lets a test declare it
// as a local variable.
struct SiegeEvents : test::PvpMaps {
  SiegeEvents() { server.controls().set_beginday(10); }
  // A fresh world per case of a table.
  void TestBody() override {}
  void on(Day day) { server.set_local_time(2027, 3, day, 20, 0); }
  void four_days_won() { server.setWorldDataX(kFourDays, 1); }
  void start_siege() { start("gcz"); }
  bool has_scene(server::MapId map) { return server.gdScnMgr().getSceneBySid(map) != nullptr; }
  // Counts the listed cells that carry the 0x8000 flag and ignores their other flags. The inner
  // parentheses are needed because != binds tighter than &, and without them bit 0 would be
  // tested.
  int blocked_gates() {
    int n = 0;
    for (const server::Cell& c : kGates) n += (only(3).block_flags(c.x, c.y) & 0x8000) != 0;
    return n;
  }
};

// Whether a siege takes place, and what it does to the applications: a guild that applied
// itself (1) and one that did not (0).
TEST_F(SiegeEvents, SiegeDaysAgesAndCrossServer) {
  struct Case {
    const char* name;
    bool cross;
    int64_t age;
    bool four_days;
    Day day;
    bool siege;
    bool applied_all;  // the guild without an application is applied, saved and not pushed
  };
  // The four-day flag stops the Thursday siege; on Friday the siege runs but leaves the idle guild
  // unapplied, and on Saturday it applies that guild as well. On a cross server the age does not
  // count, as day 1 still gets its Thursday siege, again without applying the idle guild.
  const Case cases[] = {
      {"day 2", false, 2, false, Saturday, false, false},
      {"day 3", false, 3, false, Saturday, true, true},
      {"new server, Thursday", false, 3, false, Thursday, true, true},
      {"four days won, Thursday", false, 10, true, Thursday, false, false},
      {"four days won, Friday", false, 10, true, Friday, true, false},
      {"four days won, Saturday", false, 10, true, Saturday, true, true},
      {"cross server, Wednesday", true, 10, false, Wednesday, false, false},
      {"cross server, Thursday, any age", true, 1, false, Thursday, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All checks go through f, not the outer fixture, so guilds 1 and 2 can be added anew and no
    // scene or flag carries over from the previous case.
    SiegeEvents f;
    f.server.controls().set_cross_server(c.cross);
    f.server.controls().set_beginday(c.age);
    if (c.four_days) f.four_days_won();
    f.on(c.day);
    sim::SimGuild& applied = f.server.add_guild(1, "甲");
    sim::SimGuild& idle = f.server.add_guild(2, "乙");
    applied.setProps(kApply, 1);
    f.start_siege();
    EXPECT_EQ(f.server.Event().isActive(f.eid("gcz")), c.siege);
    EXPECT_EQ(f.has_scene(181), c.siege);
    EXPECT_EQ(f.has_scene(7), c.siege);
    EXPECT_EQ(idle.getProps(kApply), c.applied_all ? 1 : 0);
    // Where the idle guild is not applied, nullopt demands that nothing was saved at all, which a
    // stored 0 would fail.
    EXPECT_EQ(idle.props().saved(kApply), c.applied_all ? std::optional<double>(1) : std::nullopt);
    EXPECT_FALSE(idle.props().synced(kApply));
    EXPECT_EQ(applied.getProps(kApply), 1);
  }
}

TEST_F(SiegeEvents, StartEmptiesTheCastleAndThePalaceAndClosesTheGates) {
  on(Saturday);
  server.open_map(3);
  server.open_map(180);
  // The level limit lies between these two. From the same cell, level 35 is moved into map 7 and
  // keeps its cell, while level 34 stays in map 3 but is put at its default cell. The level 60
  // player at 100,100 shows that a high level alone moves nobody.
  sim::SimEntity& fighter = server.add_player({.level = 35, .map = 3, .cell = server::Cell{300, 150}});
  sim::SimEntity& young = server.add_player({.level = 34, .map = 3, .cell = server::Cell{300, 150}});
  sim::SimEntity& outside = server.add_player({.level = 60, .map = 3, .cell = server::Cell{100, 100}});
  sim::SimEntity& guest = server.add_player({.level = 60, .map = 180});
  // The starting cell must count as inside the district, or the moves checked below would not test
  // the clearing.
  ASSERT_NE(fighter.getProps(value_of(EntityProp::attr_is_insand)), 0);
  server.setWorldDataX(kHolderKey, 5);
  server.setWorldDataX(kBestKiller, 9);
  server.setWorldDataY(kBestKiller, 4);
  server.setWorldDataZ(kBestKiller, 1);
  // Saving 9 first makes the two copies distinguishable: after the start, memory holds 0 while the
  // saved record still holds 9.
  server.saveWorldData(kBestKiller);
  start_siege();
  EXPECT_EQ(server.scene(fighter.scene_id())->getStaticID(), 7);
  EXPECT_EQ(fighter.getPosition(), (server::Cell{300, 150}));
  EXPECT_EQ(young.scene_id(), 3);
  EXPECT_EQ(young.getPosition(), (server::Cell{80, 75}));  // the main city's default cell
  EXPECT_EQ(outside.getPosition(), (server::Cell{100, 100}));
  EXPECT_EQ(guest.scene_id(), 3);
  EXPECT_EQ(blocked_gates(), 8);
  // The best killer starts again from nothing, in memory only; the holder of the start is kept.
  const auto best = server.world_memory(kBestKiller);
  EXPECT_EQ((std::vector<double>{best.x, best.y, best.z}), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(server.world_saved(kBestKiller)->x, 9);
  // The start copies the holder from X to Y. Nothing in this test saved that key, so a saved
  // record would have to come from the event.
  EXPECT_EQ(server.getWorldDataY(kHolderKey), 5);
  EXPECT_FALSE(server.world_saved(kHolderKey));

  server.stop_event(eid("gcz"));
  EXPECT_EQ(blocked_gates(), 0);
  EXPECT_FALSE(has_scene(181));
  EXPECT_FALSE(has_scene(7));
}

// Without a main city or city palace the siege still starts.
TEST_F(SiegeEvents, MissingPermanentScenesAreSkipped) {
  on(Saturday);
  // Premise of the test: no map was opened, so the siege finds no main city. It must not create
  // one either, as the last checks show.
  ASSERT_FALSE(has_scene(3));
  start_siege();
  EXPECT_TRUE(server.Event().isActive(eid("gcz")));
  EXPECT_TRUE(has_scene(181));
  EXPECT_FALSE(has_scene(3));
  server.stop_event(eid("gcz"));
  EXPECT_FALSE(has_scene(181));
}

// The expected values follow the sequence of `order`. For the first generator that is interval
// 300000, range 14, 6 waves, type 5, one monster type, monster 2111, 12 at a time and limit 72,
// which is 6 times 12. The function returns void because ASSERT_TRUE requires it.
void expect_guard_generator(sim::SimEntity* g, server::Cell cell, const std::vector<double>& props) {
  ASSERT_TRUE(g);
  EXPECT_EQ(g->kind(), sim::EntityKind::Generator);
  EXPECT_EQ(g->getPosition(), cell);
  const EntityProp order[] = {EntityProp::attr_mg_refresh_interval,    EntityProp::attr_mg_refresh_range,
                              EntityProp::attr_mg_refresh_wave,        EntityProp::attr_mg_refresh_type,
                              EntityProp::attr_mg_monster_type_cnt,    EntityProp::attr_mg_refresh_sid_begin,
                              EntityProp::attr_mg_refresh_count_begin, EntityProp::attr_mg_refresh_limit_begin};
  std::vector<double> got;
  for (EntityProp p : order) got.push_back(g->getProps(value_of(p)));
  EXPECT_EQ(got, props);
}

TEST_F(SiegeEvents, GuardsComeIntoBothSiegeScenesAndGoAtTheStop) {
  on(Saturday);
  start_siege();
  // Taken after the siege has started, so its own announcements are not counted among those of the
  // guards.
  const size_t m = mark();
  start("scswj");
  EXPECT_TRUE(server.Event().isActive(eid("scswj")));
  // The ids are copied before the stop, because the stop sets both slots back to 0 and the
  // generators could no longer be looked up.
  const auto x = server.Event().getEventDataX(eid("scswj")), y = server.Event().getEventDataY(eid("scswj"));
  sim::SimEntity* g1 = server.entity(static_cast<server::EntityId>(x));
  sim::SimEntity* g2 = server.entity(static_cast<server::EntityId>(y));
  expect_guard_generator(g1, {299, 148}, {300000, 14, 6, 5, 1, 2111, 12, 72});
  expect_guard_generator(g2, {12, 15}, {600000, 1, 3, 5, 1, 2112, 1, 3});
  EXPECT_EQ(g1->scene_id(), only(7).getID());
  EXPECT_EQ(g2->scene_id(), only(181).getID());
  EXPECT_EQ(floats_since(m, 0), Strings{"曼戈城守卫军即将出现！"});

  server.stop_event(eid("scswj"));
  EXPECT_EQ(server.entity(static_cast<server::EntityId>(x)), nullptr);
  EXPECT_EQ(server.entity(static_cast<server::EntityId>(y)), nullptr);
  EXPECT_EQ(server.Event().getEventDataX(eid("scswj")), 0);
  EXPECT_EQ(server.Event().getEventDataY(eid("scswj")), 0);
}

TEST_F(SiegeEvents, GuardsFollowTheAgeAndCrossServerRulesButNotTheFourDayFlag) {
  struct Case {
    const char* name;
    bool cross;
    int64_t age;
    Day day;
    bool runs;
  };
  // The flag is set in every case. Thursday on day 10 is the telling row: the siege would be
  // refused there, but the guards run.
  const Case cases[] = {
      {"day 2", false, 2, Saturday, false},
      {"day 3", false, 3, Saturday, true},
      {"four days won, Thursday", false, 10, Thursday, true},
      {"cross server, Friday", true, 10, Friday, false},
      {"cross server, Thursday", true, 1, Thursday, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SiegeEvents f;
    f.four_days_won();
    f.server.controls().set_cross_server(c.cross);
    f.server.controls().set_beginday(c.age);
    f.on(c.day);
    const size_t m = f.mark();
    f.start("scswj");
    EXPECT_EQ(f.server.Event().isActive(f.eid("scswj")), c.runs);
    // No siege scenes exist: the guards are announced, none is placed.
    EXPECT_EQ(f.floats_since(m, 0), c.runs ? Strings{"曼戈城守卫军即将出现！"} : Strings{});
    EXPECT_EQ(f.server.Event().getEventDataX(f.eid("scswj")), 0);
  }
}

TEST_F(SiegeEvents, AGuardGeneratorThatFailsIsLoggedAndTheOtherStillComes) {
  on(Saturday);
  start_siege();
  server.controls().fail_addMG_call(1);
  const size_t m = mark();
  start("scswj");
  // The first call is the one for scene 7, whose id belongs in X. That slot stays 0, while Y still
  // receives the generator of scene 181.
  EXPECT_EQ(server.Event().getEventDataX(eid("scswj")), 0);
  EXPECT_NE(server.Event().getEventDataY(eid("scswj")), 0);
  EXPECT_EQ(server.error_lines(), Strings{"failed to add monster generators"});
  EXPECT_EQ(floats_since(m, 0), Strings{"曼戈城守卫军即将出现！"});
}

TEST_F(SiegeEvents, WeeklyResetClearsTheCityOnlyOnceFourDaysWereWon) {
  const WorldProp cleared[] = {WorldProp::city_master_guild,   WorldProp::city_master_player,
                               WorldProp::prop_gcz_job_master,  WorldProp::prop_gcz_job_deputy,
                               WorldProp::prop_gcz_job_general, WorldProp::prop_gcz_job_decree,
                               WorldProp::prop_gcz_job_manager, WorldProp::city_master_get_gold};
  for (bool four_days : {false, true}) {
    SCOPED_TRACE(four_days);
    SiegeEvents f;
    if (four_days) f.four_days_won();
    for (WorldProp key : cleared) {
      // Value, string and saved record are all filled, so the checks can tell a full reset from
      // one that clears memory alone.
      f.server.setWorldDataX(value_of(key), 3);
      f.server.setWorldDataStr(value_of(key), "x");
      f.server.saveWorldData(value_of(key));
    }
    sim::SimGuild& g = f.server.add_guild(1, "甲");
    g.setProps(kApply, 1);
    g.saveProps(kApply);
    f.start("gczzs");
    EXPECT_EQ(f.server.Event().isActive(f.eid("gczzs")), four_days);
    for (WorldProp key : cleared) {
      SCOPED_TRACE(value_of(key));
      EXPECT_EQ(f.server.getWorldDataX(value_of(key)), four_days ? 0 : 3);
      EXPECT_EQ(f.server.world_saved(value_of(key)).has_value(), !four_days);
    }
    EXPECT_EQ(g.props().saved(kApply), four_days ? 0 : 1);
    // Its stop does nothing.
    f.server.stop_event(f.eid("gczzs"));
    EXPECT_EQ(g.getProps(kApply), four_days ? 0 : 1);
    // The next siege's walls and towers stand for the holder left: none (guild 0) after a reset.
    f.on(Saturday);
    // Saturday allows a siege with or without the four-day flag, so both passes get here. Without
    // a reset, holder 3 from the loop above is still in place and its number must appear on the
    // defences.
    f.start_siege();
    server::Scene* city = f.server.gdScnMgr().getSceneBySid(7);
    ASSERT_NE(city, nullptr);
    int defences = 0;
    city->forEachEntityM([&](server::Entity& m) {
      if (m.getStaticID() != 500 && m.getStaticID() != 2141) return;
      ++defences;
      EXPECT_EQ(m.getProps(value_of(EntityProp::attr_guild_id)), four_days ? 0 : 3) << m.getStaticID();
    });
    // Without this count the test would pass even if the callback met no defence at all.
    EXPECT_EQ(defences, 8);
  }
}

}  // namespace
}  // namespace rpg
