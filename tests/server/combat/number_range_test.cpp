// The combat handlers given record values and attack figures that no integer holds: an amount
// past the range is the largest amount, a duration stays positive, and an id that is no whole
// number in range is a fault of the data that changes nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "core/record.h"
#include "defs/ids.h"
#include "server/combat/combat_fixture.h"
#include "sim/hook_runner.h"
#include "support/unwhole_numbers.h"

namespace rpg::test {
namespace {

constexpr int32_t kMain = -1;
constexpr int32_t kMMin = 7, kMMax = 8, kTMin = 9, kTMax = 10;
constexpr int32_t kNormalMonster = 6;

bool huge(double v) { return v > 1e15; }  // past the range upward, an infinity included

// The target's hit points after a strike: 0 when the strike killed it and it is gone.
double hp_of(CombatFixture& f, server::EntityId id) {
  sim::SimEntity* e = f.server.entity(id);
  return e && e->combat() ? e->combat()->getHP() : 0;
}

TableRef record_with(std::initializer_list<std::pair<const char*, double>> fields) {
  TableRef rec = TableRef::make();
  for (const auto& [k, v] : fields) rec->set(k, Value(v));
  return rec;
}

// Amounts and durations: a strike past the range upward kills, one past it downward or NaN
// deals nothing it should not, and every duration stays positive.
TEST(CombatNumbers, AmountsPastTheRangeAreTheLargestAmount) {
  for (double v : unwhole_numbers(20)) {
    SCOPED_TRACE(v);
    // fsDamage reads the added amount, fsThunder the drawn bounds
    for (const char* skill : {"fsDamage", "fsThunder"}) {
      CombatFixture f;
      sim::SimEntity& mage = f.player(2);
      CombatFixture::stats(mage, {{kMMin, 30}, {kMMax, 40}});
      sim::SimEntity& m = f.monster(kNormalMonster);
      m.combat()->set_vitals(5000, 0);
      const server::EntityId id = m.getID();
      {
        // as a host runs a hook: an entity killed in it is settled when the hook is done
        sim::SimHookRunner::Scope scope(f.server.runner());
        f.skill(skill).onExecute(mage, m, *record_with({{"datax", 100}, {"datay", v}, {"dataz", v}}), kMain);
      }
      if (huge(v)) {
        EXPECT_EQ(hp_of(f, id), 0) << skill;
      } else {
        EXPECT_GT(hp_of(f, id), 4900) << skill;
      }
    }
    // the shield lasts as long as its attack says, yet never for good
    {
      CombatFixture f;
      sim::SimEntity& mage = f.player(2);
      CombatFixture::stats(mage, {{kMMin, v}, {kMMax, v}});
      f.skill("fsShield").onExecute(mage, mage, *record_with({{"datax", 5}}), kMain);
      ASSERT_TRUE(mage.has_gene(200));
      EXPECT_TRUE(mage.genes().at(200).timed);
      EXPECT_GE(mage.genes().at(200).remaining_s, 1);
      if (huge(v)) {
        EXPECT_GT(mage.genes().at(200).remaining_s, 1e13);
      }
    }
    // a huge taoist attack poisons for long
    {
      CombatFixture f;
      sim::SimEntity& caster = f.monster(kNormalMonster, {10, 10});
      CombatFixture::stats(caster, {{kTMin, v}, {kTMax, v}});
      sim::SimEntity& t = f.monster(kNormalMonster, {11, 10});
      f.skill("dsPoison").onExecute(caster, t, *f.server.core().record("gdSkills", 321), kMain);
      if (huge(v)) {
        ASSERT_TRUE(t.has_gene(201));
        EXPECT_GT(t.genes().at(201).remaining_s, 1e13);
      }
      if (t.has_gene(201)) {
        EXPECT_GT(t.genes().at(201).remaining_s, 0);
      }
    }
    // the group heal draws its figure and still heals
    {
      CombatFixture f;
      sim::SimEntity& tao = f.player(3);
      CombatFixture::stats(tao, {{kTMin, 30}, {kTMax, 40}});
      sim::SimEntity& p = f.player(1, {11, 10});
      f.skill("dsHealAround").onExecute(tao, p, *record_with({{"datax", 100}, {"datay", v}, {"dataz", v}}), kMain);
      EXPECT_TRUE(p.has_gene(12));
    }
  }
}

// Runs a hook that meets a fault of the data; whether the fault reaches the caller or is
// answered at the dispatch boundary, what counts is that nothing changed.
template <class Hook>
void run_faulty(Hook&& hook) {
  try {
    (void)hook();
  } catch (const DataError&) {
  }
}

// Ids: a number that is no whole number in the id range (a fraction next to a real id included)
// places, summons and attaches nothing.
TEST(CombatNumbers, IdsThatAreNoWholeNumberChangeNothing) {
  for (double v : unwhole_numbers(kNormalMonster)) {
    SCOPED_TRACE(v);
    CombatFixture f;
    sim::SimEntity& caster = f.monster(kNormalMonster, {10, 10});
    sim::SimEntity& target = f.player(1, {11, 10});
    const int64_t monsters = f.map().getEntityMCount();
    run_faulty([&] { return f.skill("monsterSummon").onExecuteArea(caster, f.map(), 30, 30, *record_with({{"datax", v}}), kMain); });
    EXPECT_EQ(f.map().getEntityMCount(), monsters);
    run_faulty([&] { return f.skill("fsFireWall").onExecuteArea(caster, f.map(), 11, 10, *record_with({{"datax", v - kNormalMonster + 300}, {"datay", 16}}), kMain); });
    EXPECT_TRUE(caster.clean_with_me().empty());
    const double gene = std::isfinite(v) && std::fabs(v) < 100 ? v - kNormalMonster + 20038 : v;
    run_faulty([&] { return f.skill(5081).onExecute(caster, target, *record_with({{"datax", gene}, {"datay", gene}}), kMain); });
    run_faulty([&] { return f.skill("addBuff").onExecute(caster, target, *record_with({{"datax", gene}, {"datay", gene}}), kMain); });
    EXPECT_TRUE(caster.genes().empty());
    EXPECT_TRUE(target.genes().empty());
  }
}

}  // namespace
}  // namespace rpg::test
