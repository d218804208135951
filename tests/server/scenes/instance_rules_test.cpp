// The quest mirror, the race finish's revive (the frame's in-map revive, with and without a combat
// system), and the frame's boss phases and close results, on the stand-in with the shipped
// content and the real layer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "server/scenes/instance_frame.h"
#include "support/loaded_rules.h"
#include "server/scenes/scene_frame.h"
#include "sim/server.h"

namespace rpg {
namespace {

using sim::JournalEntry;

struct Instances : test::LoadedRules {
  const decltype(server::HostConstants::Quest)& quest() const { return server.constants().Quest; }
  // The main-line quest state last pushed to the player's client; nothing when none was pushed.
  std::optional<int32_t> pushed_quest(const sim::SimEntity& p) const {
    std::optional<int32_t> state;
    for (const auto& e : server.journal().of(JournalEntry::Kind::Sync))
      if (e.op == "updateQuest" && e.target == p.getID()) state = static_cast<int32_t>(e.data.at(1).as_number());
    return state;
  }
  void kill(sim::SimEntity& attacker, server::Entity& victim) { server.strike(attacker, sim::sim_of(victim), 1e9, 1e9); }
};

TEST_F(Instances, QuestMirrorLastKillDeathAndLeaving) {
  constexpr int32_t kToken = 84024;
  std::vector<sim::SimEntity*> ps;
  for (const char* name : {"stays", "dies", "quits", "late"}) {
    sim::SimEntity& p = server.add_player({.name = name});
    p.addQuest(quest().line_Main, 500);
    ASSERT_TRUE(p.keep_in_bag(kToken, 1));
    ps.push_back(&p);
  }
  sim::SimEntity &stays = *ps[0], &dies = *ps[1], &quits = *ps[2], &late = *ps[3];
  ASSERT_EQ(server.scene_table().conveyentitytoNewInstance(stays, 1035), Error::Success);
  const server::InstanceId mirror = stays.scene_id();
  for (size_t i = 1; i < ps.size(); ++i) server.scene_table().conveyentitytoSpecificInstance(*ps[i], 1035, mirror);
  sim::SimScene& s = *server.scene(mirror);
  server::Entity* m1 = s.addM(19, 10, 10);
  server::Entity* m2 = s.addM(19, 12, 12);
  ASSERT_TRUE(m1 && m2);

  // Leaving while monsters live fails the trial; the quest is offered again.
  server.scene_table().conveyBack(quits);
  EXPECT_EQ(quits.getItemCount(kToken), 0);
  EXPECT_EQ(pushed_quest(quits), quest().state_Available);
  // A death resets the trial and sends the player back at once.
  kill(sim::sim_of(*m1), dies);
  EXPECT_EQ(dies.getItemCount(kToken), 0);
  EXPECT_EQ(pushed_quest(dies), quest().state_Available);
  EXPECT_NE(dies.scene_id(), mirror);

  // A kill that leaves a monster alive changes nothing.
  kill(stays, *m1);
  EXPECT_EQ(stays.getItemCount(kToken), 1);
  // The last kill takes the token from everybody present at once.
  kill(stays, *m2);
  EXPECT_EQ(stays.getItemCount(kToken), 0);
  EXPECT_EQ(late.getItemCount(kToken), 0);
  // Leaving inside the 2 s window keeps the quest as it was.
  server.advance(1000);
  server.scene_table().conveyBack(late);
  EXPECT_EQ(pushed_quest(late), std::nullopt);
  ASSERT_TRUE(late.getQuest(quest().line_Main));
  EXPECT_EQ(static_cast<sim::SimQuest*>(late.getQuest(quest().line_Main))->state(), 0);
  // 2 s after the last kill, the players still inside finish the quest and go back.
  server.advance(999);
  EXPECT_EQ(stays.scene_id(), mirror);
  server.advance(1);
  EXPECT_NE(stays.scene_id(), mirror);
  EXPECT_EQ(pushed_quest(stays), quest().state_Finished);
  EXPECT_EQ(static_cast<sim::SimQuest*>(stays.getQuest(quest().line_Main))->state(), quest().state_Finished);
}

TEST_F(Instances, RaceFinishRevivesAtTheStart) {
  server.start_event(eid("mls"), server.unix_time() + 1800);
  for (bool combat : {true, false}) {
    sim::SimEntity& p = server.add_player();
    server.scene_table().conveyentitytoscene(p, 271);
    ASSERT_EQ(server.scene(p.scene_id())->getStaticID(), 271);
    // The newcomer alone is told the time left to the event's stop.
    const JournalEntry told = server.journal().of(JournalEntry::Kind::Sync).back();
    EXPECT_EQ(told.op, "syncSceneProps");
    EXPECT_EQ(told.target, p.getID());
    EXPECT_EQ(told.data.at(0).as_number(), value_of(SceneProp::scene_time_remain));
    EXPECT_EQ(told.data.at(1).as_number(), 1800);
    EXPECT_EQ(p.props().synced(value_of(EntityProp::attr_pkmode)), value_of(EntityProp::pk_Any));
    sim::SimEntity& m = sim::sim_of(*server.scene(p.scene_id())->addM(19, 10, 10));
    p.combat()->setMP(60);
    kill(m, p);
    p.setState(7);
    if (!combat) p.drop_combat();
    EXPECT_EQ(server.input().safe_revive(p), Error::Success) << combat;
    EXPECT_EQ(server.scene(p.scene_id())->getStaticID(), 270) << combat;
    EXPECT_EQ(p.has_gene(1), combat);
    if (combat) {
      EXPECT_EQ(p.combat()->getHP(), 10);
      EXPECT_EQ(p.combat()->getMP(), 10);
      EXPECT_EQ(p.state(), value_of(EntityProp::gst_Idle));
    } else {
      EXPECT_EQ(p.state(), 7);
    }
  }
}

// A boss fight of two phases on a test map: below 70 % and below 50 %.
TEST_F(Instances, PhaseTimerCrossesTwoThresholdsOnSuccessiveRuns) {
  constexpr server::PropId kBoss = 1430;
  std::vector<std::pair<int, int64_t>> entered;  // phase, when
  server::MapHooks& map = layer.hooks().gdMapExtension.add(2);
  map.onTimerEvent[21] = [&](server::Scene& scene) -> server::HookResult {
    server::run_phase(layer, scene, kBoss, 21, [](double pct) { return pct < 70; }, 22,
                      [&](server::Scene&, server::Entity&) { entered.push_back({1, server.now_ms()}); });
    return {};
  };
  map.onTimerEvent[22] = [&](server::Scene& scene) -> server::HookResult {
    server::run_phase(layer, scene, kBoss, 22, [](double pct) { return pct < 50; }, 0,
                      [&](server::Scene&, server::Entity&) { entered.push_back({2, server.now_ms()}); });
    return {};
  };
  sim::SimScene& s = server.open_map(2);
  sim::SimEntity& boss = sim::sim_of(*s.addM(19, 10, 10));
  boss.combat()->set_vitals(1000, 0);
  s.setProps(kBoss, boss.getID());
  server::arm_phase(s, 21);
  server.advance(2000);
  EXPECT_TRUE(entered.empty());
  const int64_t crossed = server.now_ms();
  boss.combat()->setProps(server.constants().Combat.prop_HP, 400);  // past both at once
  EXPECT_DOUBLE_EQ(*server::health_percent(layer, s, kBoss), 40);
  server.advance(6000);
  const std::vector<std::pair<int, int64_t>> expected = {{1, crossed + 2000}, {2, crossed + 4000}};
  EXPECT_EQ(entered, expected);
  EXPECT_FALSE(s.timers().count(21) || s.timers().count(22));

  // The boss gone: the runs do nothing and the timer stays armed.
  entered.clear();
  s.rmvEntity(boss.getID());
  server::arm_phase(s, 21);
  server.advance(6000);
  EXPECT_TRUE(entered.empty());
  EXPECT_EQ(server::health_percent(layer, s, kBoss), std::nullopt);
  EXPECT_TRUE(s.timers().count(21));
}

// An activity map's close on a test map: everybody still inside, dead or alive, gets an outcome.
TEST_F(Instances, CloseResultsGoToThePlayersStillInside) {
  const server::EventId event = eid("slhd");
  layer.hooks().gdMapExtension.add(2).onSceneClose = [&](server::Scene& scene) -> server::HookResult {
    server::write_results(scene, event, [](server::Entity&) { return server::Outcome{3, 70}; });
    return {};
  };
  sim::SimScene& s = server.open_map(2);
  sim::SimEntity& dead = server.add_player({.name = "dead"});
  sim::SimEntity& left = server.add_player({.name = "left"});
  sim::SimEntity& m = sim::sim_of(*s.addM(19, 10, 10));
  kill(m, dead);
  ASSERT_FALSE(dead.isAlive());
  server.scene_table().conveyentitytoscene(left, 3);
  s.close();
  const auto saved = dead.event_data().saved(event);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->y, 3);
  EXPECT_EQ(saved->z, 70);
  EXPECT_FALSE(left.event_data().saved(event));
  EXPECT_EQ(left.getEventDataY(event), 0);
}

}  // namespace
}  // namespace rpg
