// The guard defence: the twenty waves and their timing, the attackers' march, the guard watch,
// the guards' deaths and the destruction, the splitter and the power summons.
#include <algorithm>
#include <string>
#include <vector>

#include "dungeon_support.h"

namespace rpg {
namespace {

constexpr server::MapId kDefence = 1008;
constexpr int32_t kGuard = 1036;
constexpr int kWaveTotals[] = {30, 36, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};

struct Defence : test::Dungeon {
  int64_t attackers() {
    int64_t n = 0;
    scene().forEachEntityM([&](server::Entity& m) {
      if (m.getStaticID() != kGuard) ++n;
    });
    return n;
  }
};

// Waves at 5 s and then every 60 s, each of its own size; after wave 20 (at 1145 s) the counter
// shows 21 at 1205 s and nothing more comes.
TEST_F(Defence, TwentyWavesEveryMinute) {
  enter(kDefence);
  EXPECT_EQ(monsters(kGuard).size(), 3u);
  EXPECT_EQ(prop(SceneProp::mlsd_defencer_count), 3);
  server.advance(4999);
  EXPECT_EQ(prop(SceneProp::mlsd_monster_wave), 0);
  int64_t before = attackers();
  for (int wave = 1; wave <= 20; ++wave) {
    const size_t mark = float_mark();
    server.advance(wave == 1 ? 1 : 60000);
    EXPECT_EQ(prop(SceneProp::mlsd_monster_wave), wave);
    EXPECT_EQ(pushed(SceneProp::mlsd_monster_wave), wave);
    EXPECT_EQ(attackers() - before, kWaveTotals[wave - 1]) << wave;
    EXPECT_EQ(floats(mark), std::vector<std::string>{"第" + std::to_string(wave) + "波怪物开始进攻了!"}) << wave;
    before = attackers();
  }
  EXPECT_EQ(server.now_ms() % 1000, 0);
  const size_t mark = float_mark();
  server.advance(60000);
  EXPECT_EQ(prop(SceneProp::mlsd_monster_wave), 21);
  EXPECT_EQ(pushed(SceneProp::mlsd_monster_wave), 21);
  EXPECT_EQ(attackers(), before);
  EXPECT_TRUE(floats(mark).empty());
  server.advance(600000);
  EXPECT_EQ(prop(SceneProp::mlsd_monster_wave), 21);
  EXPECT_TRUE(server.scene(instance));  // nothing ends the defence after wave 20
}

// Each attacker at a drawn spawn cell, with a march centre drawn x then y, marching aggressively.
TEST_F(Defence, AttackersMarchOnTheCentre) {
  enter(kDefence);
  server.random().script_ints({2, 3, 5, 3, 1, 1});
  server.advance(5000);
  const auto wave = monsters(1035);
  ASSERT_EQ(wave.size(), 30u);
  struct Case {
    server::Cell at;
    double cx, cy;
  };
  const Case cases[] = {{{37, 39}, 60, 62}, {{59, 17}, 58, 58}};
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(wave[i]->getPosition(), cases[i].at) << i;
    EXPECT_EQ(wave[i]->getProps(value_of(EntityProp::attr_m_center_x)), cases[i].cx) << i;
    EXPECT_EQ(wave[i]->getProps(value_of(EntityProp::attr_m_center_y)), cases[i].cy) << i;
    EXPECT_EQ(wave[i]->getProps(value_of(EntityProp::attr_mode)), value_of(EntityProp::emm_MarchingAggressive));
    EXPECT_EQ(wave[i]->getProps(value_of(EntityProp::attr_faction_id)), 101);
  }
  for (sim::SimEntity* m : wave) {
    const server::Cell c = m->getPosition();
    EXPECT_TRUE((c == server::Cell{16, 61}) || (c == server::Cell{37, 39}) || (c == server::Cell{59, 17}));
  }
  // The guards stand on the players' side and do not march.
  for (sim::SimEntity* g : monsters(kGuard)) {
    EXPECT_EQ(g->getProps(value_of(EntityProp::attr_faction_id)), 100);
    EXPECT_EQ(g->getProps(value_of(EntityProp::attr_mode)), 0);
  }
}

// Guards below 25 % are warned about once each, in guard order; exactly 25 % is not below.
TEST_F(Defence, GuardWatchWarnsOncePerGuard) {
  enter(kDefence);
  const auto guards = monsters(kGuard);
  ASSERT_EQ(guards.size(), 3u);
  for (sim::SimEntity* g : guards) g->combat()->set_vitals(1000, 0);
  guards[2]->combat()->updateHP(-760);
  guards[1]->combat()->updateHP(-750);
  guards[0]->combat()->updateHP(-999);
  const size_t mark = float_mark();
  server.advance(2000);
  const std::string warn = "守卫生命值低于25%了，请速速前去保护!";
  EXPECT_EQ(floats(mark), (std::vector<std::string>{warn, warn}));
  EXPECT_EQ(prop(SceneProp::mlsd_guard1), 0);
  EXPECT_EQ(prop(SceneProp::mlsd_guard2), guards[1]->getID());
  EXPECT_EQ(prop(SceneProp::mlsd_guard3), 0);
  // Healed and hurt again: never warned again; the second guard's turn comes when it drops.
  guards[0]->combat()->updateHP(900);
  guards[0]->combat()->updateHP(-900);
  guards[1]->combat()->updateHP(-1);
  const size_t again = float_mark();
  server.advance(2000);  // before the first wave at 5 s
  EXPECT_EQ(floats(again), std::vector<std::string>{warn});
  EXPECT_EQ(prop(SceneProp::mlsd_guard2), 0);
}

// Each guard's death lowers the count; at 0 the failure is told and the scene closes 5 s later.
// A guard that could not be placed is not counted, so the defeat still comes.
TEST_F(Defence, LastGuardDestroysTheTemple) {
  for (bool one_missing : {false, true}) {
    if (one_missing) server.controls().fail_addM_call(2);
    sim::SimEntity& p = enter(kDefence);
    const auto guards = monsters(kGuard);
    ASSERT_EQ(guards.size(), one_missing ? 2u : 3u);
    EXPECT_EQ(prop(SceneProp::mlsd_defencer_count), guards.size());
    EXPECT_EQ(prop(SceneProp::mlsd_guard2) == 0, one_missing);
    const size_t mark = float_mark();
    for (sim::SimEntity* g : guards) kill(p, *g);
    std::vector<std::string> told(guards.size() - 1, "又一个守卫倒下了...注意保护守卫!");
    told.push_back("守卫全部被杀死, 行动失败, 神殿将在5秒之后被摧毁!");
    EXPECT_EQ(floats(mark), told) << one_missing;
    EXPECT_EQ(pushed(SceneProp::mlsd_defencer_count), 0);
    server.advance(4999);
    ASSERT_TRUE(server.scene(instance));
    server.advance(1);
    EXPECT_FALSE(server.scene(instance)) << one_missing;
  }
}

// The splitter leaves six attackers on its row, none on its own cell; the power summons' deaths
// free their places without a push; a newcomer makes the scene push wave and guard counts.
TEST_F(Defence, SplitterSummonsAndArrival) {
  sim::SimEntity& p = enter(kDefence);
  kill(p, place(1037, 40, 30));
  std::vector<double> xs;
  for (sim::SimEntity* m : monsters(1035)) {
    EXPECT_EQ(m->getPositionY(), 30);
    EXPECT_EQ(m->getProps(value_of(EntityProp::attr_faction_id)), 101);
    xs.push_back(m->getPositionX());
  }
  EXPECT_EQ(xs, (std::vector<double>{37, 38, 39, 41, 42, 43}));

  scene().setProps(value_of(SceneProp::mlsd_lowpowcnt), 2);
  scene().setProps(value_of(SceneProp::mlsd_highpowcnt), 5);
  kill(p, place(1066));
  kill(p, place(1067));
  EXPECT_EQ(prop(SceneProp::mlsd_lowpowcnt), 1);
  EXPECT_EQ(prop(SceneProp::mlsd_highpowcnt), 4);
  EXPECT_FALSE(pushed(SceneProp::mlsd_lowpowcnt) || pushed(SceneProp::mlsd_highpowcnt));

  sim::SimEntity& late = server.add_player();
  server.scene_table().conveyentitytoSpecificInstance(late, kDefence, instance);
  int pushes = 0;
  for (const auto& e : server.journal().of(sim::JournalEntry::Kind::Sync)) {
    if (e.op != "Scene.syncProps" || e.target != instance) continue;
    const auto who = std::find_if(e.data.begin() + 2, e.data.end(),
                                  [&](const Value& v) { return v.as_number() == late.getID(); });
    if (who == e.data.end()) continue;
    const double id = e.data.at(0).as_number();
    if (id == value_of(SceneProp::mlsd_monster_wave) || id == value_of(SceneProp::mlsd_defencer_count)) ++pushes;
  }
  EXPECT_EQ(pushes, 2);
}

// Loading the map scripts again in a running defence: one entry per map id, and the sided maps
// keep their sides beside their own steps.
TEST_F(Defence, ReloadInARunningDefence) {
  enter(kDefence);
  server.advance(5000);
  const auto ids = layer.hooks().gdMapExtension.ids();
  layer.loader().reload("data/map_extension_data", layer);
  EXPECT_EQ(layer.hooks().gdMapExtension.ids(), ids);
  sim::SimEntity& late = server.add_player();
  server.scene_table().conveyentitytoSpecificInstance(late, kDefence, instance);
  EXPECT_EQ(late.props().synced(value_of(EntityProp::attr_faction_id)), 100);
  EXPECT_EQ(pushed(SceneProp::mlsd_monster_wave), 1);
  const int64_t before = attackers();
  server.advance(60000);
  EXPECT_EQ(prop(SceneProp::mlsd_monster_wave), 2);
  EXPECT_EQ(attackers() - before, 36);
  for (sim::SimEntity* m : monsters(1039)) EXPECT_EQ(m->getProps(value_of(EntityProp::attr_faction_id)), 101);
}

}  // namespace
}  // namespace rpg
