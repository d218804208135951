// The monster, totem and effect skills on the stand-in: record damage (shared, main-only, through
// immunity and the MP share), the rolled strikes on scripted draws, damage by shares of maximum
// HP, the gene entries, the pull, being eaten and the summon. Handlers that no shipped record
// names are cast through records the test makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "defs/ids.h"
#include "server/combat/combat_fixture.h"
#include "server/combat/skill_extension.h"
#include "table/env.h"

namespace rpg {
namespace {

using test::CombatFixture;
constexpr int32_t kMain = -1, kSplash = -2;
constexpr int32_t kPMin = 5, kPMax = 6, kMMin = 7, kMMax = 8, kMDefMin = 13, kMDefMax = 14, kDodge = 18,
                  kHoly = 27, kToMagic = 28;
constexpr int32_t kNormalMonster = 6;
constexpr int32_t kGeneA = 20035, kGeneB = 20034;

TableRef rec(std::initializer_list<std::pair<const char*, double>> fields) {
  TableRef r = TableRef::make();
  r->set("id", Value(9001));
  for (const auto& [k, v] : fields) r->set(k, Value(v));
  return r;
}

server::HookResult execute(CombatFixture& f, std::string_view name, server::Entity& caster, server::Entity& target,
                           const TableRef& record, int32_t tag = kMain) {
  const server::SkillHooks& e = f.skill(name);
  EXPECT_TRUE(e.onExecute) << name;
  return e.onExecute(caster, target, *record, tag);
}

int synced(const CombatFixture& f, const sim::SimEntity& e, int32_t skill = 9001) {
  int n = 0;
  for (const auto& j : f.server.journal().entries())
    if (j.op == "syncEntityBeUsedSkill" && j.target == e.getID() && j.data == std::vector<Value>{Value(skill)}) ++n;
  return n;
}

bool logged(const CombatFixture& f, std::string_view text) {
  const auto lines = f.server.info_lines();
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

TEST(SkillModule, EveryEntryWithItsHooks) {
  CombatFixture f;
  const auto& skills = f.hooks().gdSkillExtension;
  EXPECT_EQ(skills.size(), 54u);
  int load = 0, exec = 0, area = 0, self = 0, attach = 0, detach = 0, damage = 0, truth = 0;
  const auto count = [&](const server::SkillHooks& e) {
    load += e.onLoad ? 1 : 0;
    exec += (e.onExecute || e.onExecuteIsTrue) ? 1 : 0;
    truth += e.onExecuteIsTrue ? 1 : 0;
    area += e.onExecuteArea ? 1 : 0;
    self += e.onExecuteSelf ? 1 : 0;
    attach += e.onAttach ? 1 : 0;
    detach += e.onDetach ? 1 : 0;
    damage += e.onDamage ? 1 : 0;
  };
  for (const auto& name : skills.names()) count(f.skill(name));
  for (int64_t id : skills.ids()) count(f.skill(id));
  EXPECT_EQ(skills.ids(), (std::vector<int64_t>{2031, 2032, 2033, 5067, 5068, 5069, 5070, 5075, 5076, 5081, 5084}));
  EXPECT_EQ((std::vector<int>{load, exec, area, self, attach, detach, damage, truth}),
            (std::vector<int>{20, 45, 7, 1, 9, 8, 1, 3}));
}

// `ysDamage` shares its 9000 among the targets of a real cast; `raceattack` strikes the main
// target only and marks every target.
TEST(MonsterSkills, SharedAndMainOnlyDamage) {
  for (int players : {3, 1}) {
    CombatFixture f;
    sim::SimEntity& m = f.monster(kNormalMonster, {10, 10});
    std::vector<sim::SimEntity*> ps;
    for (int i = 0; i < players; ++i) {
      ps.push_back(&f.player(1, {11.0 + i, 10}));
      ps.back()->combat()->set_vitals(20000, 0);
    }
    m.castSkill(5080);
    for (sim::SimEntity* p : ps) {
      EXPECT_EQ(20000 - f.hp(*p), 9000 / players) << players;
      EXPECT_EQ(synced(f, *p, 5080), 1);
    }
  }
  CombatFixture f;
  sim::SimEntity& m = f.monster(kNormalMonster, {10, 10});
  sim::SimEntity& p = f.player(1, {11, 10});
  p.combat()->set_vitals(20000, 0);
  const TableRef race = rec({{"datax", 700}, {"datay", kGeneA}});
  execute(f, "raceattack", m, p, race, kSplash);
  EXPECT_EQ(f.hp(p), 20000);
  EXPECT_TRUE(p.has_gene(kGeneA));
  execute(f, "raceattack", m, p, race, kMain);
  EXPECT_EQ(20000 - f.hp(p), 700);
  // no damage with datax 0, and no gene but an info line with datay 0
  execute(f, "raceattack", m, p, rec({{"datax", 0}, {"datay", 0}}), kMain);
  EXPECT_EQ(20000 - f.hp(p), 700);
  EXPECT_TRUE(logged(f, "raceattack: skill 9001 gives no gene (datay)"));
  EXPECT_EQ(synced(f, p), 3);
}

// The bomb: holy damage plus datax with no dodge or defence, yet through immunity and the MP share.
TEST(MonsterSkills, BombMeetsImmunityAndTheMpShareOnly) {
  struct Case {
    const char* what;
    double immunity, to_magic;
    double hp_lost, mp_lost;
  };
  for (const Case& c : {Case{"plain", 0, 0, 2100, 0}, Case{"half immune", 50, 0, 1050, 0},
                        Case{"immune", 100, 0, 0, 0}, Case{"a fifth from MP", 0, 2000, 1680, 420}}) {
    CombatFixture f;
    sim::SimEntity& m = f.monster(kNormalMonster, {10, 10});
    CombatFixture::stats(m, {{kHoly, 100}});
    sim::SimEntity& p = f.player(1, {11, 10});
    p.combat()->set_vitals(20000, 5000);
    CombatFixture::stats(p, {{kDodge, 100}, {11, 500}, {12, 500}, {kToMagic, c.to_magic}});
    p.combat()->set_immunity(3, c.immunity);
    execute(f, "Bomb", m, p, rec({{"datax", 2000}, {"attr", 3}}));
    EXPECT_EQ(20000 - f.hp(p), c.hp_lost) << c.what;
    EXPECT_EQ(5000 - p.combat()->getMP(), c.mp_lost) << c.what;
    EXPECT_EQ(synced(f, p), 1) << c.what;
  }
}

// The rolled strikes on scripted draws.
TEST(MonsterSkills, RolledStrikes) {
  CombatFixture f;
  sim::SimEntity& m = f.monster(kNormalMonster, {10, 10});
  // bounds one apart (after the multiplier) roll the lower one; equal bounds b draw b - 1 or b
  CombatFixture::stats(m, {{kPMin, 100}, {kPMax, 101}, {kMMin, 200}, {kMMax, 200}});
  sim::SimEntity& p = f.player(1, {11, 10});
  p.combat()->set_vitals(100000, 0);
  CombatFixture::stats(p, {{11, 10}, {12, 10}, {kMDefMin, 20}, {kMDefMax, 20}});
  auto lost = [&, before = 100000.0]() mutable {
    const double d = before - f.hp(p);
    before = f.hp(p);
    return d;
  };
  // magicandgene: the strike path adds no gene and no sync, the gene path deals nothing
  f.ints({2});
  execute(f, "magicandgene", m, p, rec({{"datax", 100}, {"datay", kGeneA}}));
  EXPECT_EQ(lost(), 180);
  EXPECT_FALSE(p.has_gene(kGeneA));
  EXPECT_EQ(synced(f, p), 0);
  execute(f, "magicandgene", m, p, rec({{"datax", 0}, {"datay", kGeneA}}));
  EXPECT_EQ(lost(), 0);
  EXPECT_TRUE(p.has_gene(kGeneA));
  EXPECT_EQ(synced(f, p), 1);
  // PercentBigDamage: a draw of 19 below datay 20 triples the magic attack, 20 does not
  for (const auto& [draw, expected] : {std::pair<int64_t, double>{19, 600 - 20}, {20, 200 - 20}}) {
    f.ints({draw, 2});
    execute(f, "PercentBigDamage", m, p, rec({{"datax", 300}, {"datay", 20}}));
    EXPECT_EQ(lost(), expected) << draw;
  }
  execute(f, "PercentBigDamage", m, p, rec({{"datax", 0}, {"datay", 20}}));
  EXPECT_EQ(lost(), 0);
  EXPECT_EQ(synced(f, p), 2);
  // MonkillLong: physical times datax / 100, the gene on the target, no grey name
  // 150..151.5 cut to 150..151 rolls 150; defence 10
  execute(f, "MonkillLong", m, p, rec({{"datax", 150}, {"datay", kGeneB}}));
  EXPECT_EQ(lost(), 140);
  EXPECT_TRUE(p.has_gene(kGeneB));
  // spDamage: physical times 1 and the physical defence
  execute(f, "spDamage", m, p, rec({}));
  EXPECT_EQ(lost(), 90);
}

// DeadDamage costs the caster a share of its maximum HP at every target; beEaten kills the caster
// and hurts or heals the eater.
TEST(MonsterSkills, SharesOfMaximumHp) {
  CombatFixture f;
  sim::SimEntity& m = f.monster(kNormalMonster, {10, 10});
  m.combat()->set_vitals(10000, 0);
  std::vector<sim::SimEntity*> ps = {&f.player(1, {11, 10}), &f.player(1, {12, 10})};
  for (sim::SimEntity* p : ps) {
    p->combat()->set_vitals(8000, 0);
    CombatFixture::stats(*p, {{kMDefMin, 100}, {kMDefMax, 100}, {kDodge, 100}});
  }
  const TableRef dead = rec({{"datax", 25}, {"datay", 10}});
  for (sim::SimEntity* p : ps) execute(f, "DeadDamage", m, *p, dead);
  EXPECT_EQ(f.hp(m), 5000);
  for (sim::SimEntity* p : ps) EXPECT_EQ(8000 - f.hp(*p), 700);
  TableRef partial = rec({{"datax", 25}});
  execute(f, "DeadDamage", m, *ps[0], partial);
  EXPECT_EQ(f.hp(m), 5000);
  EXPECT_EQ(synced(f, *ps[0]), 1);

  for (double poisonous : {1.0, 0.0}) {
    CombatFixture g;
    sim::SimEntity& eaten = g.monster(kNormalMonster, {10, 10});
    eaten.combat()->set_vitals(3000, 0);
    eaten.setProps(value_of(EntityProp::attr_posion), poisonous);
    sim::SimEntity& eater = g.player(1, {11, 10});
    eater.combat()->set_vitals(5000, 0);
    eater.combat()->updateHP(-1000);
    const server::EntityId eaten_id = eaten.getID();
    {
      // as the server calls it: the death is settled once the hook has returned
      sim::SimHookRunner::Scope scope(g.server.runner());
      execute(g, "beEaten", eaten, eater, rec({{"datax", 300}, {"datay", 200}}));
      EXPECT_EQ(g.hp(eaten), 0);
    }
    EXPECT_EQ(g.server.entity(eaten_id), nullptr) << poisonous;
    EXPECT_EQ(g.hp(eater), poisonous ? 3700 : 4200);
    EXPECT_EQ(synced(g, eater), 1);
  }
}

TEST(MonsterSkills, GenesWithChancesAndThePull) {
  CombatFixture f;
  sim::SimEntity& m = f.monster(kNormalMonster, {10, 10});
  sim::SimEntity& p = f.player(1, {14, 12});
  // addBuff and TotemaddBuff: target datax, caster datay; without datax an info line
  execute(f, "TotemaddBuff", m, p, rec({{"datax", kGeneA}, {"datay", kGeneB}}));
  EXPECT_TRUE(p.has_gene(kGeneA));
  EXPECT_TRUE(m.has_gene(kGeneB));
  execute(f, "addBuff", m, p, rec({{"datax", 0}}));
  EXPECT_TRUE(logged(f, "add Gene Skill Find datax !"));
  // SoundAround: the caster's gene on a draw below dataz
  for (const auto& [draw, caster_gene] : {std::pair<int64_t, bool>{29, true}, {30, false}}) {
    m.rmvGene(kGeneB);
    f.ints({draw});
    execute(f, "SoundAround", m, p, rec({{"datax", kGeneA}, {"datay", kGeneB}, {"dataz", 30}}));
    EXPECT_EQ(m.has_gene(kGeneB), caster_gene) << draw;
  }
  // IronWall: the target's gene per target, the caster's own with its sync
  const server::SkillHooks& wall = f.skill("IronWall");
  p.rmvGene(kGeneA);
  m.rmvGene(kGeneB);
  wall.onExecute(m, p, *rec({{"datax", kGeneB}, {"datay", kGeneA}}), kMain);
  EXPECT_TRUE(p.has_gene(kGeneA));
  EXPECT_FALSE(m.has_gene(kGeneB));
  wall.onExecuteSelf(m, *rec({{"datax", kGeneB}, {"datay", kGeneA}}));
  EXPECT_TRUE(m.has_gene(kGeneB));
  EXPECT_EQ(synced(f, m), 1);
  // AttractPlayer: the target flies to the caster's cell; outside a scene only the gene and sync
  execute(f, "AttractPlayer", m, p, rec({{"datax", kGeneB}}));
  EXPECT_EQ(p.getPosition(), (server::Cell{10, 10}));
  sim::SimEntity& away = *f.server.core().make_monster(kNormalMonster);
  ASSERT_EQ(away.getScene(), nullptr);
  execute(f, "AttractPlayer", m, away, rec({{"datax", kGeneB}}));
  EXPECT_TRUE(away.has_gene(kGeneB));
  EXPECT_EQ(synced(f, away), 1);
  EXPECT_TRUE(f.server.error_lines().empty());
}

// The summon spawns on the caster's own cell, and nothing without the caster's scene.
TEST(MonsterSkills, SummonOnTheCastersCell) {
  CombatFixture f;
  sim::SimEntity& m = f.monster(kNormalMonster, {10, 10});
  const server::SkillHooks& summon = f.skill("monsterSummon");
  const TableRef r = rec({{"datax", kNormalMonster}});
  const int64_t before = f.map().getEntityMCount();
  EXPECT_EQ(summon.onExecuteArea(m, f.map(), 30, 30, *r, kMain).code(), Error::Success);
  EXPECT_EQ(f.map().getEntityMCount(), before + 1);
  int on_cell = 0;
  f.map().forEachEntityM([&](server::Entity& e) { on_cell += e.getPosition() == server::Cell{10, 10} ? 1 : 0; });
  EXPECT_EQ(on_cell, 2);
  EXPECT_EQ(summon.onExecuteArea(m, f.map(), 30, 30, *rec({{"datax", 99999}}), kMain).code(), Error::Success);
  sim::SimEntity& away = *f.server.core().make_monster(kNormalMonster);
  EXPECT_EQ(summon.onExecuteArea(away, f.map(), 30, 30, *r, kMain).code(), Error::Success);
  EXPECT_EQ(f.map().getEntityMCount(), before + 1);
}

}  // namespace
}  // namespace rpg
