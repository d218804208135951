// The twin-boss fusion (pulls, fusion, a failed twin), the five elements (guards turning, the
// compounding cut, the bosses in turn and the final boss) and the reborn temple (waves, credit,
// points saved on leaving).
#include <cmath>
#include <string>
#include <vector>

#include "dungeon_support.h"
#include "sim/server_core.h"

namespace rpg {
namespace {

constexpr server::MapId kTwins = 9999, kElements = 1028, kTemple = 1030;
constexpr int32_t kTwin = 2200, kHP = 3;

struct Twins : test::Dungeon {
  sim::SimEntity* twin(SceneProp p) {
    server::Entity* e = scene().getEntity(static_cast<server::EntityId>(prop(p)));
    return e ? &sim::sim_of(*e) : nullptr;
  }
  sim::SimEntity& first() { return *twin(SceneProp::tdfb_boss1id); }
  sim::SimEntity& second() { return *twin(SceneProp::tdfb_boss2id); }
  void hp(sim::SimEntity& t, double v) { t.combat()->setProps(kHP, v); }
};

TEST_F(Twins, LoadLinksTheTwins) {
  enter(kTwins);
  sim::SimEntity &a = first(), &b = second();
  EXPECT_EQ(a.getPosition(), (server::Cell{30, 61}));
  EXPECT_EQ(b.getPosition(), (server::Cell{62, 61}));
  EXPECT_EQ(a.getProps(value_of(EntityProp::attr_link_entity)), b.getID());
  EXPECT_EQ(b.getProps(value_of(EntityProp::attr_link_entity)), a.getID());
  EXPECT_TRUE(a.has_gene(20200) && b.has_gene(20200));
  EXPECT_TRUE(armed(1));

  // A twin that could not be placed: no link, no gene, no watch.
  server.controls().fail_addM_call(2);
  enter(kTwins);
  EXPECT_EQ(monsters(kTwin).size(), 1u);
  EXPECT_FALSE(first().has_gene(20200));
  EXPECT_EQ(first().getProps(value_of(EntityProp::attr_link_entity)), 0);
  EXPECT_FALSE(armed(1));
}

// 80 % to 40 % in one step brings only the 70 % pull; the pulled twin (less HP) goes to the
// other's cell with its draws; 10 s later, still close, the two fuse at the first twin's cell.
TEST_F(Twins, PullThenFuse) {
  enter(kTwins);
  sim::SimEntity &a = first(), &b = second();
  const double max = a.combat()->getMaxHP();
  hp(a, max * 0.8);
  server.advance(2000);
  EXPECT_TRUE(floats().empty());
  hp(a, max * 0.4);
  server.random().script_ints({1, 7, 3, 2});  // patrol -3, +3; fly +1, 0
  server.advance(2000);
  EXPECT_EQ(prop(SceneProp::tdfb_has70per), 1);
  EXPECT_EQ(prop(SceneProp::tdfb_has50per), 0);
  EXPECT_EQ(a.getProps(value_of(EntityProp::attr_m_last_patrol_x)), 59);
  EXPECT_EQ(a.getProps(value_of(EntityProp::attr_m_last_patrol_y)), 64);
  EXPECT_EQ(a.getPosition(), (server::Cell{63, 61}));
  EXPECT_EQ(b.getPosition(), (server::Cell{62, 61}));
  EXPECT_EQ(floats(), std::vector<std::string>{b.getName() + "召唤了" + a.getName()});
  EXPECT_FALSE(armed(1));
  server.advance(9999);
  EXPECT_EQ(monsters(2201).size(), 0u);
  server.advance(1);
  EXPECT_TRUE(monsters(kTwin).empty());
  EXPECT_EQ(only_monster(2201).getPosition(), (server::Cell{63, 61}));
  EXPECT_EQ(floats().back(), "双生魔将和双生魔将融合了！");
  EXPECT_FALSE(armed(1) || armed(2));
}

// Apart at the fusion check, the watch starts again and the next step decides: a tie pulls the
// second twin; the 25 % step sets all three flags. A twin gone ends the watch.
TEST_F(Twins, ApartAgainThenTheNextSteps) {
  enter(kTwins);
  sim::SimEntity &a = first(), &b = second();
  const double max = a.combat()->getMaxHP();
  hp(a, max * 0.6);
  hp(b, max * 0.6);
  server.advance(2000);
  // the tie pulled the second to the first
  EXPECT_LE(std::abs(b.getPosition().x - 30), 1);
  EXPECT_LE(std::abs(b.getPosition().y - 61), 1);
  EXPECT_EQ(a.getPosition(), (server::Cell{30, 61}));
  scene().flyEntity(b, 50, 20);
  server.advance(10000);
  EXPECT_TRUE(armed(1));
  EXPECT_EQ(monsters(kTwin).size(), 2u);
  server.advance(2000);  // 60 %: the 50 % step does not act yet
  EXPECT_EQ(prop(SceneProp::tdfb_has50per), 0);
  hp(b, max * 0.2);
  server.advance(2000);  // 20 %: still the 50 % step that decides
  EXPECT_EQ(prop(SceneProp::tdfb_has50per), 1);
  EXPECT_EQ(prop(SceneProp::tdfb_has25per), 0);
  scene().flyEntity(b, 50, 20);
  server.advance(12000);
  EXPECT_EQ(prop(SceneProp::tdfb_has25per), 1);
  scene().flyEntity(a, 10, 10);
  server.advance(10000);
  ASSERT_TRUE(armed(1));
  scene().rmvEntity(b.getID());
  server.advance(2000);
  EXPECT_FALSE(armed(1) || armed(2));
}

struct Elements : test::Dungeon {
  // The guard standing at that cell.
  sim::SimEntity* guard_at(server::Cell at) {
    sim::SimEntity* found = nullptr;
    scene().forEachEntityM([&](server::Entity& m) {
      if (m.getStaticID() >= 1068 && m.getStaticID() <= 1072 && m.getPosition() == at) found = &sim::sim_of(m);
    });
    return found;
  }
  std::vector<int32_t> guard_kinds() {
    std::vector<int32_t> out;
    for (server::Cell c : kCells) out.push_back(guard_at(c) ? guard_at(c)->getStaticID() : 0);
    return out;
  }
  static constexpr server::Cell kCells[] = {{29, 18}, {45, 37}, {43, 64}, {14, 64}, {14, 37}};
};

TEST_F(Elements, GuardsTurnAndTheCutCompounds) {
  // Element 3 drawn; the swaps (1,2), (3,3), (5,1), (2,2), (4,4).
  server.random().script_ints({3, 1, 2, 3, 3, 5, 1, 2, 2, 4, 4});
  sim::SimEntity& p = enter(kElements);
  sim::SimEntity& boss = only_monster(1075);
  EXPECT_EQ(boss.getPosition(), (server::Cell{29, 45}));
  // cells after the swaps: [c5, c1, c3, c4, c2] for guards 1..5
  EXPECT_EQ(guard_kinds(), (std::vector<int32_t>{1069, 1072, 1070, 1071, 1068}));
  const auto& cb = server.constants().Combat;
  const double patk = boss.combat()->getProps(cb.prop_PATK_Max), matk = boss.combat()->getProps(cb.prop_MATK_Min);
  const double pdef = boss.combat()->getProps(cb.prop_PDEF_Min);
  // All five to element 2 (the one before the boss's): 1 + 0 + 4 + 3 + 2 = 10 kills, the least.
  struct Turn {
    server::Cell cell;
    int kills;
  };
  const Turn turns[] = {{{14, 37}, 1}, {{43, 64}, 4}, {{14, 64}, 3}, {{45, 37}, 2}};
  int done = 0;
  for (const Turn& t : turns)
    for (int i = 0; i < t.kills; ++i) {
      const size_t mark = float_mark();
      kill(p, *guard_at(t.cell));
      ++done;
      EXPECT_TRUE(guard_at(t.cell)) << done;  // the next element's guard stands there
      EXPECT_EQ(monsters(1068).size() + monsters(1069).size() + monsters(1070).size() + monsters(1071).size() +
                    monsters(1072).size(),
                5u);
      EXPECT_EQ(floats(mark).empty(), done < 10) << done;
    }
  EXPECT_EQ(guard_kinds(), std::vector<int32_t>(5, 1069));
  EXPECT_EQ(floats().back(), "五行克制被成功激活, 炼狱魔王被大大削弱!");
  EXPECT_DOUBLE_EQ(boss.combat()->getProps(cb.prop_PATK_Max), patk * 0.2);
  EXPECT_DOUBLE_EQ(boss.combat()->getProps(cb.prop_MATK_Min), matk * 0.2);
  EXPECT_EQ(boss.combat()->getProps(cb.prop_PDEF_Min), pdef);
  // One guard round the five elements brings the same five back: the cut comes again.
  for (int i = 0; i < 5; ++i) kill(p, *guard_at({29, 18}));
  EXPECT_DOUBLE_EQ(boss.combat()->getProps(cb.prop_PATK_Max), patk * 0.2 * 0.2);
}

// The bosses come in turn, each with a fresh set of guards; the fifth boss's death brings the
// final boss at its cell and the guards stay.
TEST_F(Elements, BossesInTurnThenTheFinalBoss) {
  server.random().script_ints({5});
  sim::SimEntity& p = enter(kElements);
  const int32_t order[] = {1077, 1073, 1074, 1075, 1076};
  for (int n = 0; n < 5; ++n) {
    sim::SimEntity& boss = only_monster(order[n]);
    kill(p, *guard_at(Elements::kCells[0]));  // one guard turned before the boss falls
    scene().flyEntity(boss, 30, 46);
    kill(p, boss);
    EXPECT_EQ(prop(SceneProp::wxly_boss_kill_cnt), n + 1);
    EXPECT_EQ(pushed(SceneProp::wxly_boss_kill_cnt), n + 1);
    if (n < 4) {
      for (int32_t g = 1068; g <= 1072; ++g) EXPECT_EQ(monsters(g).size(), 1u) << n;
    }
  }
  EXPECT_EQ(floats().back(), "沉睡几千年的魔尊慢慢苏醒过来......");
  EXPECT_EQ(only_monster(1078).getPosition(), (server::Cell{30, 46}));
  size_t guards = 0;
  for (int32_t g = 1068; g <= 1072; ++g) guards += monsters(g).size();
  EXPECT_EQ(guards, 5u);
}

using Temple = test::Dungeon;

// Waves at the 5-minute marks when not cleared (at 300 s and 600 s; the third is the last).
TEST_F(Temple, WavesAtFiveMinuteMarks) {
  server.random().script_ints({1, 7});
  enter(kTemple);
  const auto first = monsters(1061);
  ASSERT_EQ(first.size(), 10u);
  EXPECT_EQ(first[0]->getPosition(), (server::Cell{19, 37}));
  for (sim::SimEntity* m : first) {
    EXPECT_GE(m->getPositionX(), 19);
    EXPECT_LE(m->getPositionX(), 28);
    EXPECT_GE(m->getPositionY(), 31);
    EXPECT_LE(m->getPositionY(), 37);
  }
  server.advance(300000);
  EXPECT_EQ(monsters(1061).size(), 20u);
  EXPECT_EQ(pushed(SceneProp::zssd_monster_wave), 1);
  EXPECT_EQ(floats(), std::vector<std::string>{"又一大波怪物刷新了"});
  server.advance(300000);
  EXPECT_EQ(monsters(1061).size(), 30u);
  EXPECT_EQ(floats().back(), "最后一波怪物刷新了");
  EXPECT_FALSE(armed(1) || armed(2));
  server.advance(900000);
  EXPECT_EQ(monsters(1061).size(), 30u);
  std::vector<std::string> lines;
  for (const auto& e : server.journal().of(sim::JournalEntry::Kind::Log))
    if (e.text.rfind("wave = ", 0) == 0) lines.push_back(e.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"wave = 0", "wave = 1"}));
}

// A cleared wave brings the next within 2 s; kills credit the player, also through his beast or
// pet; a monster's kill credits nobody; the points are saved only when he leaves.
TEST_F(Temple, ClearingAndKillCredit) {
  sim::SimEntity& p = enter(kTemple);
  const server::PropId points = value_of(EntityProp::attr_rebornrqeitem);
  p.summonDog(1);
  sim::SimEntity* dog = nullptr;
  scene().forEachEntity([&](server::Entity& e) {
    if (e.isDog()) dog = &sim::sim_of(e);
  });
  ASSERT_TRUE(dog);
  p.addPet(7, "");
  sim::SimEntity& pet = sim::sim_of(*p.getSubEntity(7, 0));
  server.core().enter(pet, scene(), {20, 33});
  sim::SimEntity& other = place(19);
  const auto wave = monsters(1061);
  sim::SimEntity* killers[] = {&p, dog, &pet, &other};
  for (size_t i = 0; i < wave.size(); ++i) kill(*killers[i % 4], *wave[i]);
  // ten kills, two of them by the monster (i = 3, 7)
  EXPECT_EQ(prop(SceneProp::zssd_kill_count), 8);
  EXPECT_EQ(pushed(SceneProp::zssd_kill_count), 8);
  EXPECT_EQ(p.getProps(points), 40);
  EXPECT_EQ(p.props().synced(points), 40);
  EXPECT_FALSE(p.props().saved(points));
  kill(p, other);  // the scene holds no monster now
  EXPECT_EQ(prop(SceneProp::zssd_kill_count), 9);
  server.advance(2000);
  EXPECT_EQ(monsters(1061).size(), 10u);
  EXPECT_EQ(prop(SceneProp::zssd_monster_wave), 1);
  server.scene_table().conveyBack(p);
  EXPECT_EQ(p.props().saved(points), 45);
}

}  // namespace
}  // namespace rpg
