// The boss, race and mining skills on the stand-in with the shipped records: the meteor mark and
// its timer, the ice traps on scripted draws, the equipment absorption with and without equipment,
// the chains of the crowd fireball, bind and race, the flame, the crowd poison and mining in and
// out of the mine maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "defs/ids.h"
#include "server/combat/combat_fixture.h"
#include "server/combat/skill_extension.h"
#include "table/env.h"

namespace rpg {
namespace {

using test::CombatFixture;
using Op = sim::ChainStep::Op;
constexpr int32_t kMain = -1, kSplash = -2, kSelf = -3;
constexpr int32_t kNormalMonster = 6;
constexpr int32_t kWeapon = -1, kCloth = -6, kFashion = -12;

const Table& record(CombatFixture& f, int32_t id) { return *f.server.core().record("gdSkills", id); }

std::vector<std::string> floats(const CombatFixture& f) {
  std::vector<std::string> out;
  for (const auto& j : f.server.journal().of(sim::JournalEntry::Kind::Float)) out.push_back(j.text);
  return out;
}

// Objects of a kind in the map, by cell.
std::set<std::pair<double, double>> objects(CombatFixture& f, int32_t kind) {
  std::set<std::pair<double, double>> out;
  for (sim::SimEntity* e : f.map().live_members())
    if (e->kind() == sim::EntityKind::Object && e->getStaticID() == kind)
      out.insert({e->getPositionX(), e->getPositionY()});
  return out;
}

bool armed(const sim::SimEntity& m, int32_t timer, int64_t ms) {
  auto it = m.timers().find(timer);
  return it != m.timers().end() && it->second.interval_ms == ms && it->second.remaining == 1;
}

TEST(BossSkills, MeteorMarkGenesAndTimer) {
  CombatFixture f;
  sim::SimEntity& boss = f.monster(kNormalMonster, {10, 10});
  sim::SimEntity& p = f.player(1, {11, 10});
  EXPECT_EQ(f.skill(5081).onExecute(boss, p, record(f, 5081), kMain).code(), Error::Success);
  ASSERT_TRUE(boss.has_gene(20039));
  ASSERT_TRUE(p.has_gene(20038));
  for (const sim::GeneState* g : {&boss.genes().at(20039), &p.genes().at(20038)}) {
    EXPECT_EQ(g->x, static_cast<double>(p.getID()));
    EXPECT_EQ(g->y, 3);
    EXPECT_EQ(g->z, 3);
    EXPECT_EQ(g->remaining_s, 3);
    EXPECT_EQ(g->dead, 1);
  }
  EXPECT_TRUE(armed(boss, 1, 3000));
  // with no target but itself the caster still arms its timer
  CombatFixture g;
  sim::SimEntity& lone = g.monster(kNormalMonster, {10, 10});
  g.skill(5081).onExecute(lone, lone, record(g, 5081), kSelf);
  EXPECT_TRUE(lone.genes().empty());
  EXPECT_TRUE(armed(lone, 1, 3000));
}

// Five living players (two sharing a cell, two on fractional positions), a beast, a dead player
// and a blocked cell around the aimed cell (20, 20): seven traps, each on a cell the draws allow.
TEST(BossSkills, IceTrapsOnFreeCellsOffTheAimedRowAndColumn) {
  CombatFixture f;
  sim::SimEntity& boss = f.monster(kNormalMonster, {30, 30});
  for (server::Cell c : {server::Cell{21, 21}, server::Cell{21.5, 21.2}, server::Cell{18.6, 22.4}, server::Cell{25, 15},
                         server::Cell{19, 25}})
    f.player(1, c);
  f.player(1, {22, 18}).set_alive(false);
  sim::SimEntity& beast = f.server.core().make_entity(sim::EntityKind::Dog, 1);
  f.server.core().enter(beast, f.map(), {23, 23});
  f.map().addBlock(24, 24, 0x8000);
  TableRef trap = TableRef::make();
  trap->set("id", Value(9100));
  trap->set("datax", Value(12));
  const server::SkillHooks& ice = f.skill("iceTrap");

  // a splash call places nothing and arms nothing
  EXPECT_EQ(ice.onExecuteArea(boss, f.map(), 20, 20, *trap, kSplash).code(), Error::Success);
  EXPECT_TRUE(objects(f, 202).empty());
  EXPECT_TRUE(boss.timers().empty());

  // a draw v gives v - 6
  const auto d = [](int64_t v) { return v + 6; };
  f.ints({d(0), d(3),     // a 0: dropped
          d(1), d(1),     // a player
          d(-2), d(2),    // the player at (18.6, 22.4)
          d(3), d(3),     // the beast
          d(4), d(4),     // blocked
          d(2), d(-2),    // the dead player's cell: trap 1
          d(2), d(-2),    // trapped already
          d(-5), d(-5), d(5), d(5), d(-1), d(-1), d(1), d(-3), d(-3), d(1), d(-4), d(3),
          d(1), d(2)});   // not drawn: seven traps stand
  EXPECT_EQ(ice.onExecuteArea(boss, f.map(), 20, 20, *trap, kMain).code(), Error::Success);
  const std::set<std::pair<double, double>> want = {{22, 18}, {15, 15}, {25, 25}, {19, 19},
                                                    {21, 17}, {17, 21}, {16, 23}};
  EXPECT_EQ(objects(f, 202), want);
  for (sim::SimEntity* e : f.map().live_members()) {
    if (e->getStaticID() == 202 && e->kind() == sim::EntityKind::Object) {
      EXPECT_EQ(e->getProps(value_of(EntityProp::attr_time_to_live)), 12);
      EXPECT_EQ(e->getProps(value_of(EntityProp::attr_s_script_duration)), 0);
    }
  }
  const auto lines = f.server.info_lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("iceTrap at ", 0) == 0; }),
            7);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "iceTrap at 22 18"), lines.end());
  EXPECT_TRUE(armed(boss, 1, 4000));
  EXPECT_TRUE(armed(boss, 2, 7000));
}

TEST(BossSkills, IceTrapDrawsEndAtTwoHundredAndNothingWithoutScene) {
  CombatFixture f;
  sim::SimEntity& boss = f.monster(kNormalMonster, {30, 30});
  TableRef trap = TableRef::make();
  trap->set("datax", Value(5));
  for (int i = 0; i < 400; ++i) f.ints({6});  // 200 pairs of 0
  f.ints({7, 7});                             // the 201st pair would place a trap
  f.skill("iceTrap").onExecuteArea(boss, f.map(), 20, 20, *trap, kMain);
  EXPECT_TRUE(objects(f, 202).empty());
  EXPECT_TRUE(armed(boss, 2, 7000));

  // no scene, or an object the scene does not keep: nothing set, nothing logged
  sim::SimEntity& away = *f.server.core().make_monster(kNormalMonster);
  f.skill("iceTrap").onExecuteArea(away, f.map(), 20, 20, *trap, kMain);
  EXPECT_TRUE(away.timers().empty());
  const auto gone = [](server::Entity& o) {
    o.getScene()->rmvEntity(o.getID());
    return server::HookResult();
  };
  f.hooks().gdEntitySEx.add(202).onLoad = gone;
  f.hooks().gdEntitySEx.add(201).onLoad = gone;
  f.ints({7, 7});
  f.skill("iceTrap").onExecuteArea(boss, f.map(), 20, 20, *trap, kMain);
  const auto lines = f.server.info_lines();
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("iceTrap at", 0) == 0; }));
  EXPECT_EQ(f.skill(5068).onExecuteArea(boss, f.map(), 20, 20, record(f, 5068), kMain).code(), Error::Success);
  EXPECT_TRUE(objects(f, 201).empty());
}

TEST(BossSkills, FlameForFourSeconds) {
  CombatFixture f;
  sim::SimEntity& boss = f.monster(kNormalMonster, {10, 10});
  f.skill(5068).onExecuteArea(boss, f.map(), 12, 11, record(f, 5068), kMain);
  ASSERT_EQ(objects(f, 201), (std::set<std::pair<double, double>>{{12, 11}}));
  for (sim::SimEntity* e : f.map().live_members()) {
    if (e->getStaticID() == 201 && e->kind() == sim::EntityKind::Object) {
      EXPECT_EQ(e->getProps(value_of(EntityProp::attr_time_to_live)), 4);
    }
  }
  sim::SimEntity& away = *f.server.core().make_monster(kNormalMonster);
  f.skill(5068).onExecuteArea(away, f.map(), 13, 11, record(f, 5068), kMain);
  EXPECT_EQ(objects(f, 201).size(), 1u);
}

// The absorption records each slot's item on the boss and forgets an emptied slot's earlier one.
TEST(BossSkills, EquipmentAbsorption) {
  CombatFixture f;
  sim::SimEntity& boss = f.monster(kNormalMonster, {10, 10});
  sim::SimEntity& armed_player = f.player(1, {11, 10});
  armed_player.wear(kWeapon, 1001).setProps(value_of(ItemProp::Item_EnhanceLevel), 3);
  armed_player.wear(kCloth, 1002).setProps(value_of(ItemProp::Item_EnhanceLevel), 2);
  sim::SimEntity& fashion_only = f.player(1, {12, 10});
  fashion_only.wear(kFashion, 1003).setProps(value_of(ItemProp::Item_EnhanceLevel), 0);
  sim::SimEntity& bare = f.player(1, {13, 10});
  const auto props = [&](EntityProp sid, EntityProp lvl) {
    return std::make_pair(boss.getProps(value_of(sid)), boss.getProps(value_of(lvl)));
  };
  const auto weapon = [&] { return props(EntityProp::attr_m_absorb_weapon_sid, EntityProp::attr_m_absorb_weapon_lvl); };
  const auto cloth = [&] { return props(EntityProp::attr_m_absorb_cloth_sid, EntityProp::attr_m_absorb_cloth_lvl); };
  const auto fashion = [&] { return props(EntityProp::attr_m_absorb_fasion_sid, EntityProp::attr_m_absorb_fasion_lvl); };
  const std::string boss_name = boss.getName(), name = armed_player.getName();

  f.skill(5075).onExecute(boss, armed_player, record(f, 5075), kMain);
  EXPECT_EQ(weapon(), std::make_pair(1001.0, 3.0));
  EXPECT_TRUE(boss.has_gene(20303));
  EXPECT_TRUE(armed_player.has_gene(20300));
  f.skill(5076).onExecute(boss, armed_player, record(f, 5076), kSplash);
  EXPECT_EQ(cloth(), std::make_pair(1002.0, 2.0));
  EXPECT_EQ(fashion(), std::make_pair(0.0, 0.0));
  EXPECT_TRUE(armed_player.has_gene(20301));
  EXPECT_FALSE(armed_player.has_gene(20302));
  EXPECT_EQ(floats(f), (std::vector<std::string>{name + "的武器被" + boss_name + "吸收了!",
                                                 name + "的衣服和时装被" + boss_name + "吸收了!"}));

  // fashion only: the clothes pair of the earlier victim is gone
  f.skill(5076).onExecute(boss, fashion_only, record(f, 5076), kMain);
  EXPECT_EQ(cloth(), std::make_pair(0.0, 0.0));
  EXPECT_EQ(fashion(), std::make_pair(1003.0, 0.0));
  EXPECT_TRUE(fashion_only.has_gene(20302));
  EXPECT_FALSE(fashion_only.has_gene(20301));
  EXPECT_TRUE(boss.has_gene(20304));
  EXPECT_EQ(floats(f).size(), 3u);

  // nothing worn: the earlier absorption is taken away and nothing added
  for (int32_t skill : {5075, 5076}) f.skill(skill).onExecute(boss, bare, record(f, skill), kMain);
  EXPECT_FALSE(boss.has_gene(20303));
  EXPECT_FALSE(boss.has_gene(20304));
  EXPECT_EQ(weapon(), std::make_pair(0.0, 0.0));
  EXPECT_EQ(fashion(), std::make_pair(0.0, 0.0));
  EXPECT_TRUE(bare.genes().empty());
  EXPECT_EQ(floats(f).size(), 3u);

  // a caster outside any scene shows no message
  sim::SimEntity& away = *f.server.core().make_monster(kNormalMonster);
  f.skill(5075).onExecute(away, armed_player, record(f, 5075), kMain);
  EXPECT_TRUE(away.has_gene(20303));
  EXPECT_EQ(floats(f).size(), 3u);
}

// Cast by the boss through its chain: the Main target is struck by the Script step, and the
// absorb gene lasts its 30 seconds.
TEST(BossSkills, AbsorbCastEndToEnd) {
  CombatFixture f;
  sim::SimEntity& boss = f.monster(kNormalMonster, {10, 10});
  sim::SimEntity& p = f.player(1, {11, 10});
  p.wear(kWeapon, 1001).setProps(value_of(ItemProp::Item_EnhanceLevel), 1);
  EXPECT_EQ(f.server.skills().chain(5075, kMain)->size(), 1u);
  EXPECT_EQ(f.server.skills().chain(5076, kSplash)->at(0).op, Op::Script);
  boss.castSkill(5075);
  EXPECT_EQ(boss.getProps(value_of(EntityProp::attr_m_absorb_weapon_sid)), 1001);
  ASSERT_TRUE(boss.has_gene(20303));
  f.server.advance(29000);
  EXPECT_TRUE(boss.has_gene(20303));
  f.server.advance(1000);
  EXPECT_FALSE(boss.has_gene(20303));
}

TEST(BossSkills, ChainsOfFireballBindAndRace) {
  CombatFixture f;
  const auto ops = [&](int32_t rec, int32_t tag) {
    std::vector<Op> out;
    if (const auto* c = f.server.skills().chain(rec, tag))
      for (const auto& s : *c) out.push_back(s.op);
    return out;
  };
  const std::vector<Op> fireball = {Op::Check, Op::DamageAttack, Op::DamageStable, Op::DamageDefend, Op::DamageEnd};
  EXPECT_EQ(ops(5067, kMain), fireball);
  EXPECT_EQ(ops(5067, kSplash), fireball);
  EXPECT_DOUBLE_EQ(f.server.skills().chain(5067, kMain)->at(1).a, 1.5);
  EXPECT_EQ(f.server.skills().chain(5067, kSplash)->at(2).a, 100);
  struct Buff {
    int32_t rec, tag, gene;
  };
  for (const Buff& b : {Buff{5069, kSelf, 20044}, Buff{2031, kSelf, 10215}, Buff{2032, kMain, 10216},
                        Buff{2032, kSplash, 10216}, Buff{2033, kSelf, 10217}}) {
    ASSERT_EQ(ops(b.rec, b.tag), std::vector<Op>{Op::Buff}) << b.rec;
    EXPECT_EQ(f.server.skills().chain(b.rec, b.tag)->at(0).type, b.gene) << b.rec;
  }
  // a rider's sprint through a real cast
  sim::SimEntity& rider = f.player(1, {10, 10});
  rider.addSkill(2031);
  ASSERT_EQ(f.server.input().client_use_skill(rider, 2031), Error::Success);
  EXPECT_TRUE(rider.has_gene(10215));
}

TEST(BossSkills, CrowdPoison) {
  struct Case {
    const char* what;
    double recovery;
    int64_t dodge_draw;  // 0: no poison dodge
    double seconds;      // -1: no gene
  };
  for (const Case& c : {Case{"no recovery", 0, 0, 60}, Case{"half recovery", 5000, 0, 30},
                        Case{"almost full", 9999, 0, -1}, Case{"full recovery", 10000, 0, -1},
                        Case{"dodged", 0, 1, -1}}) {
    CombatFixture f;
    sim::SimEntity& boss = f.monster(kNormalMonster, {10, 10});
    sim::SimEntity& p = f.player(1, {11, 10});
    CombatFixture::stats(p, {{22, c.recovery}, {21, c.dodge_draw ? 10000.0 : 0.0}});
    if (c.dodge_draw) f.ints({c.dodge_draw});
    EXPECT_EQ(f.skill(5070).onExecute(boss, p, record(f, 5070), kMain).code(), Error::Success);
    ASSERT_EQ(p.has_gene(201), c.seconds > 0) << c.what;
    if (c.seconds > 0) {
      const sim::GeneState& g = p.genes().at(201);
      EXPECT_EQ(g.remaining_s, c.seconds) << c.what;
      EXPECT_EQ((std::vector<double>{g.x, g.y, g.z}), (std::vector<double>{2000, 1000, 1000})) << c.what;
      EXPECT_EQ(g.group, 2) << c.what;
      EXPECT_EQ(g.gene_class, 201) << c.what;
    }
  }
}

// Mining grants the record's loot in its own mine map only; a name without a loot table grants
// nothing and is refused.
TEST(BossSkills, MiningInTheMineMapsOnly) {
  struct Case {
    int32_t skill;
    int32_t map;
    bool unknown_name;
    Error code;
  };
  for (const Case& c : {Case{2040, 90, false, Error::Success}, Case{2040, 91, false, Error::Item_CantDoIt},
                        Case{2040, 1004, false, Error::Item_CantDoIt}, Case{2041, 1004, false, Error::Success},
                        Case{2041, 90, false, Error::Item_CantDoIt}, Case{2040, 90, true, Error::Item_CantDoIt}}) {
    CombatFixture f;
    if (c.unknown_name) f.layer.env().table("gdSkills")->get(c.skill).table_ref()->set("desc_before_learn", Value("无此矿"));
    sim::PlayerSpec spec;
    spec.map = c.map;
    spec.cell = server::Cell{20, 20};
    sim::SimEntity& miner = f.server.add_player(spec);
    miner.addSkill(c.skill);
    // the cast itself goes through; the handler's refusal is reported to the miner
    EXPECT_EQ(f.server.input().client_use_skill(miner, c.skill, server::Cell{20, 20}), Error::Success);
    const auto refusals = f.server.journal().of(sim::JournalEntry::Kind::Refusal);
    ASSERT_EQ(refusals.size(), c.code == Error::Success ? 0u : 1u) << c.skill << " in " << c.map;
    if (!refusals.empty()) {
      EXPECT_EQ(refusals[0].target, miner.getID());
      EXPECT_EQ(refusals[0].data[0], Value(value_of(c.code)));
    }
    const auto loot = f.server.journal().of(sim::JournalEntry::Kind::Loot);
    if (c.code == Error::Success) {
      ASSERT_EQ(loot.size(), 1u);
      EXPECT_EQ(loot[0].data[0], Value(350));
      const auto& ledger = f.server.journal().ledger();
      ASSERT_FALSE(ledger.empty());
      EXPECT_EQ(ledger.back().reason, value_of(Opcode::Op_Mine));
    } else {
      EXPECT_TRUE(loot.empty());
    }
    EXPECT_EQ(f.server.error_lines().empty(), !c.unknown_name) << c.skill << " in " << c.map;
    const auto lines = f.server.info_lines();
    const bool diamond_line = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
      return l == "DiamondMining scene " + std::to_string(c.map) + " expected 1004 skill 2041";
    });
    EXPECT_EQ(diamond_line, c.skill == 2041);
  }
}

}  // namespace
}  // namespace rpg
