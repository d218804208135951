// The stand-in server's world: local time, monster generators, scene objects, conveyance
// fallbacks, rebirth and the dice board, rankings and failing hooks.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "sim/server_fixture.h"

namespace rpg::test {
namespace {

TEST(ServerWorld, LocalTimeFollowsTheClockAndTimeZone) {
  ServerFixture f;
  f.server.set_local_time(2027, 3, 5, 22, 30);  // a Friday
  // The fourth field is the weekday, 5 for Friday, ahead of hour, minute and second.
  EXPECT_EQ(f.server.local_time(), (server::LocalTime{2027, 3, 5, 5, 22, 30, 0}));
  f.server.advance(int64_t{2} * 3600 * 1000);
  // Two hours from 22:30 cross midnight, so day and weekday both move on.
  EXPECT_EQ(f.server.local_time(), (server::LocalTime{2027, 3, 6, 6, 0, 30, 0}));
  f.server.controls().set_utc_offset(0);
  // 00:30 local reads as hour 16 at offset 0, so the offset used until here is eight hours ahead
  // of UTC.
  EXPECT_EQ(f.server.local_time().hour, 16);
}

TEST(ServerWorld, AFailedPlacementIsTheOneNamedAndCountsAcrossScenes) {
  ServerFixture f;
  server::Scene& a = f.server.open_map(2);
  server::Scene& b = f.server.open_map(3);
  f.server.controls().fail_addM_call(2);
  EXPECT_NE(a.addM(19, 1, 1), nullptr);
  EXPECT_EQ(b.addM(19, 1, 1), nullptr);  // the second call, in another scene
  EXPECT_NE(a.addM(19, 1, 1), nullptr);
  // Both monsters stand in the first scene; the refused placement adds nothing to the second.
  EXPECT_EQ(a.getEntityMCount() + b.getEntityMCount(), 2);
  // The monster generators keep their own count.
  f.server.controls().fail_addM_call(1);
  // Succeeds although call 1 is set to fail, and does not use up that call: the addM after it is
  // the one refused. The count also starts anew when the control is set, since three addM calls
  // came before.
  EXPECT_NE(a.addMG(1, 1, 1), nullptr);
  EXPECT_EQ(a.addM(19, 1, 1), nullptr);
}

TEST(ServerWorld, GeneratorsRefreshUpToTheirLimitAndTakeTheirMonsters) {
  ServerFixture f;
  server::Scene& s = f.server.open_map(3);
  server::Entity* g = s.addMG(1, 128, 144);
  ASSERT_NE(g, nullptr);
  g->setProps(value_of(EntityProp::attr_mg_refresh_interval), 1000);
  g->setProps(value_of(EntityProp::attr_mg_refresh_range), 15);
  g->setProps(value_of(EntityProp::attr_mg_refresh_sid_begin), 19);
  // Two monsters per refresh against a limit of three: 2 after the first interval, then room for
  // just one more, so the count stays at 3.
  g->setProps(value_of(EntityProp::attr_mg_refresh_count_begin), 2);
  g->setProps(value_of(EntityProp::attr_mg_refresh_limit_begin), 3);
  f.server.advance(999);
  EXPECT_EQ(s.getEntityMCount(), 0);
  f.server.advance(1);
  EXPECT_EQ(s.getEntityMCount(), 2);
  f.server.advance(5000);
  EXPECT_EQ(s.getEntityMCount(), 3);
  // The range holds for each axis on its own, so monsters may stand anywhere in the square x 113
  // to 143, y 129 to 159.
  s.forEachEntityM([](server::Entity& m) {
    EXPECT_LE(std::abs(m.getPositionX() - 128), 15);
    EXPECT_LE(std::abs(m.getPositionY() - 144), 15);
  });
  EXPECT_EQ(s.getEntityCount(), 4);  // the generator counts too
  // Removing the generator must take its three monsters along, which leaves the scene empty.
  s.rmvEntity(g->getID());
  EXPECT_EQ(s.getEntityCount(), 0);
}

TEST(ServerWorld, SceneObjectsMeetVisitorsAndLiveTheirTime) {
  ServerFixture f;
  server::EntitySHooks& object = f.hooks().gdEntitySEx.add(100);
  // The hooks are set before addS, because onLoad runs during the placement.
  object.onLoad = no_answer([&](server::Entity& o) { f.log("object.onLoad", o.getID()); });
  object.onUpdate = no_answer([&](server::Entity&, server::Entity& v) { f.log("object.onUpdate", v.getID()); });
  sim::SimEntity& p = f.server.add_player({.map = 3, .cell = server::Cell{10, 10}});
  server::Scene& s = *p.getScene();
  server::Entity* spot = s.addS(100, 20, 20);
  ASSERT_NE(spot, nullptr);
  EXPECT_EQ(f.count("object.onLoad"), 1);
  // This duration and the time to live below are in seconds, while advance() takes milliseconds.
  spot->setProps(value_of(EntityProp::attr_s_script_duration), 7);
  spot->setProps(value_of(EntityProp::attr_time_to_live), 30);
  // Stepping onto the object's cell runs onUpdate at once, without waiting for the first 7 s.
  f.server.input().walk(p, 20, 20);
  EXPECT_EQ(f.count("object.onUpdate"), 1);
  // 14 s hold two periods of 7 s, so 1 + 2 = 3 calls.
  f.server.advance(14000);
  EXPECT_EQ(f.count("object.onUpdate"), 3);  // again every 7 s while he stays
  // One cell away is enough to stop the repeats: another 7 s leave the count at 3.
  f.server.input().walk(p, 21, 20);
  f.server.advance(7000);
  EXPECT_EQ(f.count("object.onUpdate"), 3);
  // 14 + 7 + 9 = 30 s since the object was placed; the one entity left is the player.
  f.server.advance(9000);
  EXPECT_EQ(s.getEntityCount(), 1);  // its 30 s are over
}

TEST(ServerWorld, ConveyanceFallbacks) {
  // Area 2 has its own cell (80, 90), unlike map 2's default (74, 52), so the checks can tell
  // which of them was used. Map 3 has an empty area list.
  ServerFixture f(R"(
gdMaps = {}
gdMaps[2] = {id = 2, defaultx = 74, defaulty = 52, area = {2}}
gdMaps[3] = {id = 3, defaultx = 1, defaulty = 1, area = {}}
gdMaps[220] = {id = 220, defaultx = 30, defaulty = 40}
gdAreaToMap = {}
gdAreaToMap[2] = {id = 2, map = 2, defaultx = 80, defaulty = 90}
)");
  sim::SimEntity& p = f.server.add_player({.map = 220});
  // The spec names no cell, so the player starts at the default cell of map 220.
  EXPECT_EQ(p.getPosition(), (server::Cell{30, 40}));
  f.server.scene_table().conveyBack(p);  // no history: map 2 at (147, 130)
  EXPECT_EQ(p.getScene()->getStaticID(), 2);
  EXPECT_EQ(p.getPosition(), (server::Cell{147, 130}));
  f.server.scene_table().conveyentitytoscene(p, 3);
  EXPECT_EQ(f.server.scene_table().conveytoSafeArea(p), Error::Success);  // map 3 lists no area: area 2
  EXPECT_EQ(p.getScene()->getStaticID(), 2);
  EXPECT_EQ(p.getPosition(), (server::Cell{80, 90}));
  // An unknown map is refused by both calls, and the player stays where he was, in map 2.
  EXPECT_EQ(f.server.scene_table().conveyentitytoscene(p, 4444), Error::InvalidScene);
  EXPECT_EQ(f.server.scene_table().onCreate(4444), std::nullopt);
  EXPECT_EQ(p.getScene()->getStaticID(), 2);
  f.server.open_map(220).setProps(value_of(SceneProp::prop_scene_enter_disable), 1);
  EXPECT_EQ(f.server.scene_table().conveyentitytoscene(p, 220), Error::Scene_Not_Allow);

  // Back from a closed instance into a scene that now takes nobody: the fallback cell.
  sim::SimEntity& q = f.server.add_player({.map = 3});
  ASSERT_EQ(f.server.scene_table().conveyentitytoNewInstance(q, 220), Error::Success);
  server::Scene& instance = *q.getScene();
  // Shuts the scene he came from before the instance closes, so the return has to take the
  // fallback.
  f.server.open_map(3).setProps(value_of(SceneProp::prop_scene_enter_disable), 1);
  instance.close();
  ASSERT_NE(q.getScene(), nullptr);
  EXPECT_EQ(q.getScene()->getStaticID(), 2);
  EXPECT_EQ(q.getPosition(), (server::Cell{147, 130}));

  // Back from a second layer whose first layer has ended: no new instance of the first layer.
  f.server.scene_table().conveyentitytoNewInstance(q, 220);
  // Taken while he is still in the first layer; he has moved on to the second by the time it is
  // closed.
  server::Scene& layer1 = *q.getScene();
  f.server.scene_table().conveyentitytoNewInstance(q, 3);
  layer1.close();
  // Counted after the first layer has closed, so an equal number afterwards shows that conveyBack
  // did not open a replacement.
  const size_t running = f.server.running_scenes().size();
  f.server.scene_table().conveyBack(q);
  EXPECT_EQ(q.getScene()->getStaticID(), 2);
  EXPECT_EQ(f.server.running_scenes().size(), running);
}

TEST(ServerWorld, LivingMonstersUpdateOnceASecondAndTheServerGivesChariots) {
  ServerFixture f;
  for (int32_t monster : {2016, 2017})
    f.hooks().gdMonsterExtension.add(monster).onUpdate =
        no_answer([&](server::Entity& m) { f.log("monster.onUpdate", m.getID()); });
  f.hooks().scene_table.gcz_add_chariot =
      no_answer([&](server::Scene&, server::Entity&, int32_t level) { f.log("gcz_add_chariot", level); });
  sim::SimScene& s = f.server.open_map(7);
  server::Entity* a = s.addM(2016, 10, 10);
  server::Entity* b = s.addM(2017, 12, 10);
  ASSERT_TRUE(a && b);
  // Both monsters log under the same hook name, so the entity id in the prefix tells their updates
  // apart.
  const std::string a_update = "monster.onUpdate " + std::to_string(a->getID());
  const std::string b_update = "monster.onUpdate " + std::to_string(b->getID());
  f.server.advance(2000);
  // Both have had two updates by now. The next second gives the living one its third, while the
  // dead one stays at 2.
  b->getCombatSys()->updateHP(-1000);  // dies, and is gone
  f.server.advance(1000);
  EXPECT_EQ(f.count(a_update), 3);
  EXPECT_EQ(f.count(b_update), 2);

  sim::SimEntity& p = f.server.add_player({.map = 7});
  f.server.add_chariot(s, p, 3);
  EXPECT_EQ(f.count("gcz_add_chariot 3"), 1);
}

TEST(ServerWorld, RebirthAndDiceBoardMovesChangeThePlayer) {
  ServerFixture f;
  sim::SimEntity& p = f.server.add_player();
  const int32_t reborn = value_of(EntityProp::attr_reborn);
  p.reborn();
  p.reborn();
  EXPECT_EQ(p.getProps(reborn), 2);
  // The saved value must follow the live one, not just the property in memory.
  EXPECT_EQ(p.props().saved(reborn), 2);
  // Pairs of steps and expected cell, with the position carried over: 0 + 3 = 3, then 3 - 5 stops
  // at 0 instead of -2, then 0 + 4 = 4.
  for (const auto& [steps, cell] : {std::pair{3, 3}, std::pair{-5, 0}, std::pair{4, 4}}) {
    f.server.Event().walkstep(p, steps);
    EXPECT_EQ(p.board_cell(), cell) << steps;
  }
  f.server.Event().rollRandomSeed(p);
  EXPECT_EQ(p.board_deals(), 1);
}

TEST(ServerWorld, RankingsAnswerZeroWhereNobodyIsRanked) {
  ServerFixture f;
  f.server.controls().set_arena_ranking({10007, 10003});
  f.server.controls().set_chart_rank(1, 10003, 4);
  EXPECT_EQ(f.server.getArearankLength(), 2);
  // Places count from 1, so place 2 is the second id in the list. Places 0 and 3 lie off either
  // end and answer 0.
  EXPECT_EQ(f.server.getArearankPid(2), 10003);
  EXPECT_EQ(f.server.getArearankPid(3), 0);
  EXPECT_EQ(f.server.getArearankPid(0), 0);
  EXPECT_EQ(f.server.getPlayerRankInChart(1, 10003), 4);
  EXPECT_EQ(f.server.getPlayerRankInChart(1, 10007), 0);
  // The rank set in chart 1 does not carry over to chart 2.
  EXPECT_EQ(f.server.getPlayerRankInChart(2, 10003), 0);
}

TEST(ServerWorld, InstancesOutliveTheirStopTimeAndRandomCellsComeFromTheMapsFreeCells) {
  ServerFixture f(R"(
gdMaps = {}
gdMaps[3] = {id = 3, defaultx = 1, defaulty = 1, resource = "m3"}
gdMaps[280] = {id = 280, defaultx = 9, defaulty = 9}
map_empty_m3 = {{5, 6}, {7, 8}}
)");
  // In seconds, one minute ahead; the 120000 ms advanced below go well past it.
  const int64_t stop = f.server.unix_time() + 60;
  const server::InstanceId first = *f.server.scene_table().onCreate(280, stop);
  const server::InstanceId second = *f.server.scene_table().onCreate(280, stop);
  EXPECT_EQ(first, sim::Server::kFirstCreatedInstance);
  EXPECT_EQ(f.server.gdScnMgr().getSceneBySid(280)->getID(), first);  // the earliest running one
  f.server.advance(120000);
  ASSERT_NE(f.server.gdScnMgr().getScene(first), nullptr);  // the stop time is only stored
  f.server.gdScnMgr().getScene(first)->close();
  // With the first instance closed, the lookup by map id moves on to the next one still running.
  EXPECT_EQ(f.server.gdScnMgr().getSceneBySid(280)->getID(), second);

  sim::SimEntity& p = f.server.add_player({.map = 3});
  // Scripts the random draw as 2. Draws count from 1, so it picks the second cell of map_empty_m3,
  // the table that map 3's resource "m3" leads to.
  f.server.random().script_ints({2});
  EXPECT_EQ(f.server.scene_table().conveytoRandomPos(p), Error::Success);
  EXPECT_EQ(p.getScene()->getStaticID(), 3);
  EXPECT_EQ(p.getPosition(), (server::Cell{7, 8}));
}

TEST(ServerWorld, AFailingHookIsLoggedAndTheServerGoesOn) {
  ServerFixture f;
  // In this mode index_forbidden() makes the calling hook fail, which gives the test a hook that
  // breaks on purpose.
  f.server.set_index_forbidden(sim::IndexForbidden::Fail);
  f.on_map_timers(3, {1}, [&](server::Scene&, int32_t) { f.server.index_forbidden(); });
  server::Scene& s = f.server.open_map(3);
  s.addTimerEvent(1, 1000, 2);
  f.server.advance(2000);
  // The second run takes place although the first one failed, so a failure does not disarm the
  // timer.
  EXPECT_EQ(f.count("onTimerEvent 1"), 2);
  const auto errors = f.server.error_lines();
  // Two failing runs leave two lines apiece: the "index_forbidden" line, then the "hook failed: "
  // line.
  ASSERT_EQ(errors.size(), 4u);
  EXPECT_EQ(errors[0], "index_forbidden");
  EXPECT_EQ(errors[1].rfind("hook failed: ", 0), 0u);
}

}  // namespace
}  // namespace rpg::test
