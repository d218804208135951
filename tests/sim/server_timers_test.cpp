// Scene and monster timers of the stand-in server on its virtual clock.
#include <gtest/gtest.h>

#include "sim/server_fixture.h"

namespace rpg::test {
namespace {

using sim::Server;

// Opens map 3 and routes the timer hooks to record(), so a test arms timers, advances the clock
// and compares the run times. The constructor body runs after all members are initialized, so the
// hook finds `start` and `runs` ready.
struct TimerFixture : ServerFixture {
  TimerFixture() : scene(server.open_map(3)) { on_timers([this](server::Scene&, int32_t id) { record(id); }); }
  // `fn` as the timer hook of every timer id the tests arm, on map 3 and on map 210.
  void on_timers(const std::function<void(server::Scene&, int32_t)>& fn) {
    // An id or map outside these lists gets no hook here, so a test that arms a new one must add
    // it.
    for (server::MapId map : {3, 210}) on_map_timers(map, {1, 2, 3, 4, 5, 7, 9}, fn);
  }
  // Runs of both maps land in the same list, without a note of the scene.
  void record(int32_t id) { runs.push_back({id, server.now_ms() - start}); }
  sim::SimScene& scene;
  int64_t start = server.now_ms();
  std::vector<std::pair<int32_t, int64_t>> runs;  // timer id, ms after the start
  std::vector<int64_t> times(int32_t id) const {
    std::vector<int64_t> out;
    for (auto [t, ms] : runs)
      if (t == id) out.push_back(ms);
    return out;
  }
};

TEST(ServerTimers, CountSemantics) {
  struct Case {
    // nullopt means the call leaves the count out, which must act like 1.
    std::optional<int32_t> count;
    std::vector<int64_t> expected;
  };
  // Five periods of 1000 ms fit into 5500 ms, so -1 shows five runs and 0 shows none.
  const Case cases[] = {
      {std::nullopt, {1000}},
      {1, {1000}},
      {3, {1000, 2000, 3000}},
      {-1, {1000, 2000, 3000, 4000, 5000}},
      {0, {}},
  };
  for (const Case& c : cases) {
    TimerFixture f;
    if (c.count) f.scene.addTimerEvent(7, 1000, *c.count);
    else f.scene.addTimerEvent(7, 1000);
    f.server.advance(5500);
    EXPECT_EQ(f.times(7), c.expected) << "count " << (c.count ? *c.count : 99);
    // A used-up timer must also be gone from the scene's list. An empty optional does not equal
    // -1, so the case without a count expects it gone too.
    const bool still_armed = f.scene.timers().count(7) != 0;
    EXPECT_EQ(still_armed, c.count == -1);
  }
}

TEST(ServerTimers, CountOf480At60000RunsExactly480Times) {
  TimerFixture f;
  f.scene.addTimerEvent(1, 60000, 480);
  // 20 periods more than the count, so a timer that failed to stop would show extra runs.
  f.server.advance(int64_t{500} * 60000);
  ASSERT_EQ(f.times(1).size(), 480u);
  EXPECT_EQ(f.times(1).back(), int64_t{480} * 60000);
  EXPECT_TRUE(f.scene.timers().empty());
}

TEST(ServerTimers, ArmingAnArmedIdRestartsIt) {
  TimerFixture f;
  f.scene.addTimerEvent(3, 600000, 1);
  f.server.advance(300000);
  f.scene.addTimerEvent(3, 600000, 1);  // a capture re-arms the hold timer
  // Now at 899999 ms: past 600000, when the first arming would have run, and 1 ms short of the
  // second, 300000 + 600000.
  f.server.advance(599999);
  EXPECT_TRUE(f.times(3).empty());
  f.server.advance(1);
  EXPECT_EQ(f.times(3), std::vector<int64_t>{900000});
}

TEST(ServerTimers, RemovalAndResetInsideTheOwnHandler) {
  TimerFixture f;
  int runs = 0;
  f.on_timers([&](server::Scene& s, int32_t id) {
    f.record(id);
    if (id == 1 && ++runs == 3) s.rmvTimerEvent(1);
    // record() has already added this run, so the size is 1 on the first run alone. The reset at
    // 1000 then gives 6000 and 11000; the next, 16000, lies past the 12000 advanced.
    if (id == 2 && f.times(2).size() == 1) s.resetTimerEvent(2, 5000, -1);
  });
  f.scene.addTimerEvent(1, 1000, -1);
  f.scene.addTimerEvent(2, 1000, 1);  // its last run re-arms it from inside
  f.server.advance(12000);
  EXPECT_EQ(f.times(1), (std::vector<int64_t>{1000, 2000, 3000}));
  EXPECT_EQ(f.times(2), (std::vector<int64_t>{1000, 6000, 11000}));
}

TEST(ServerTimers, DueTogetherTheyRunInArmingOrder) {
  TimerFixture f;
  f.scene.addTimerEvent(9, 2000, 1);
  f.scene.addTimerEvent(4, 1000, 2);
  f.scene.addTimerEvent(5, 2000, 1);
  // Timer 4 runs alone at 1000. At 2000 all three are due and run as 9, 4, 5, so a repeating timer
  // keeps its place from when it was armed.
  f.server.advance(2000);
  std::vector<int32_t> order;
  for (auto [id, ms] : f.runs) order.push_back(id);
  EXPECT_EQ(order, (std::vector<int32_t>{4, 9, 4, 5}));
}

TEST(ServerTimers, TimersEndWithTheirInstanceAndMonster) {
  TimerFixture f;
  server::InstanceId id = *f.server.scene_table().onCreate(210);
  server::Scene& s = *f.server.gdScnMgr().getScene(id);
  s.addTimerEvent(1, 1000, -1);
  server::Entity* m = f.scene.addM(19, 10, 10);
  ASSERT_NE(m, nullptr);
  m->addTimerEvent(1, 1000, -1);
  int monster_runs = 0;
  f.on_monster_timers(19, {1}, [&](server::Entity&, int32_t) { ++monster_runs; });
  f.server.advance(2500);
  // Both timers have run at 1000 and 2000. Closing the instance and removing the monster must
  // cancel the ten further runs that the next 10000 ms would bring.
  s.close();
  f.scene.rmvEntity(m->getID());
  f.server.advance(10000);
  EXPECT_EQ(f.times(1), (std::vector<int64_t>{1000, 2000}));
  EXPECT_EQ(monster_runs, 2);
}

TEST(ServerTimers, MonsterTimerMayArmAnother) {
  TimerFixture f;
  server::Entity* m = f.scene.addM(1124, 5, 5);
  ASSERT_NE(m, nullptr);
  std::vector<std::pair<int32_t, int64_t>> runs;
  f.on_monster_timers(1124, {1, 2}, [&](server::Entity& mon, int32_t id) {
    runs.push_back({id, f.server.now_ms() - f.start});
    // Armed at 1000 from inside a handler, the new timer counts from that moment: 1500 and 2000.
    if (id == 1) mon.addTimerEvent(2, 500, 2);
  });
  m->addTimerEvent(1, 1000, 1);
  f.server.advance(5000);
  EXPECT_EQ(runs, (std::vector<std::pair<int32_t, int64_t>>{{1, 1000}, {2, 1500}, {2, 2000}}));
}

TEST(ServerTimers, NegativeStepIsRefused) {
  TimerFixture f;
  const int64_t now = f.server.now_ms();
  f.server.advance(-5);
  EXPECT_EQ(f.server.now_ms(), now);
  EXPECT_EQ(f.server.error_lines().size(), 1u);
}

}  // namespace
}  // namespace rpg::test
