// The attack arithmetic on scripted draws: attack and defence rolls, the miss checks, the final
// damage step, the grey-name rule and the cloud tick.
#include <gtest/gtest.h>

#include "defs/ids.h"
#include "server/combat/formulas.h"
#include "server/combat/combat_fixture.h"

namespace rpg {
namespace {

using test::CombatFixture;
// These numbers are the property keys in the pairs given to CombatFixture::stats. A row sets the
// ones its arithmetic reads; the bare 21 in the poison test is a key of the same kind.
constexpr int32_t kPMin = 5, kPMax = 6, kPDefMin = 11, kPDefMax = 12, kMDefMin = 13, kMDefMax = 14;
constexpr int32_t kHit = 17, kDodge = 18, kMagicHit = 19, kMagicDodge = 20, kPalsy = 23, kLuck = 25, kCurse = 26;
constexpr int32_t kHoly = 27, kToMagic = 28;

// Luck and curse pull against each other: luck 0 with curse 9 is the row for luck -9. The scripted
// real picks the band of the luck row (minimum, maximum or the spread between them), and the
// scripted integer picks the place inside the spread. The factor k multiplies both bounds before
// they are cut to whole numbers.
TEST(CombatFormulas, AttackRollFollowsLuckBandsAndWholeBounds) {
  struct Case {
    const char* what;
    double min, max, luck, curse, k;
    std::vector<double> reals;
    std::vector<int64_t> ints;
    double expected;
  };
  // For 50..60 the spread is 50 + draw - 1, so draw 1 gives 50 and draw 10 gives 59; 60 comes from
  // the maximum band alone. Luck row 0 holds the shares 0.05 and 0.10: 0.01 lies in the minimum
  // share, 0.07 just past it in the maximum share, 0.5 beyond both. Factor 1.8 makes the bounds
  // 90..108, and 0.33 makes them 16.5..19.8, cut to 16..19.
  const Case cases[] = {
      {"luck 9 gives the maximum", 50, 60, 9, 0, 1, {0.999}, {}, 60},
      {"luck -9 gives the minimum", 50, 60, 0, 9, 1, {0.999}, {}, 50},
      {"luck 12 acts as 9", 50, 60, 12, 0, 1, {0.5}, {}, 60},
      {"luck -15 acts as -9", 50, 60, 0, 15, 1, {0.2}, {}, 50},
      {"a fractional luck takes row 0 (max band)", 50, 60, 0.5, 0, 1, {0.07}, {}, 60},
      {"a fractional luck takes row 0 (min band)", 50, 60, 0.5, 0, 1, {0.01}, {}, 50},
      {"the spread never gives the maximum", 50, 60, 0, 0, 1, {0.5}, {10}, 59},
      {"the spread's lowest", 50, 60, 0, 0, 1, {0.5}, {1}, 50},
      {"50/50 draws between 49 and 50 (low)", 50, 50, 0, 0, 1, {}, {1}, 49},
      {"50/50 draws between 49 and 50 (high)", 50, 50, 0, 0, 1, {}, {2}, 50},
      {"50/51 gives 50", 50, 51, 9, 0, 1, {}, {1}, 50},
      {"fractional bounds are cut: 1.8 x 50..60 at luck 9", 50, 60, 9, 0, 1.8, {0.3}, {}, 108},
      {"fractional bounds are cut: 0.33 x 50..60 lowest", 50, 60, 0, 0, 0.33, {0.5}, {1}, 16},
  };
  for (const Case& c : cases) {
    // Each row gets its own fixture, so a scripted draw that a row leaves unread cannot reach the
    // next one.
    CombatFixture f(false);
    sim::SimEntity& p = f.player();
    CombatFixture::stats(p, {{kPMin, c.min}, {kPMax, c.max}, {kLuck, c.luck}, {kCurse, c.curse}});
    for (double r : c.reals) f.server.random().script_reals({r});
    for (int64_t i : c.ints) f.server.random().script_ints({i});
    EXPECT_EQ(server::getAttackP(f.server, *p.combat(), c.k), c.expected) << c.what;
  }
}

TEST(CombatFormulas, DefenceRollSwapsItsBounds) {
  CombatFixture f(false);
  sim::SimEntity& p = f.player();
  // The physical minimum lies above the maximum, so the roll runs over 20..30. It is lower bound +
  // draw - 1 with the upper bound included: draw 1 gives 20 and draw 11 gives 30. Equal bounds of
  // 7 give 7, unlike the attack roll, which can fall one lower.
  CombatFixture::stats(p, {{kPDefMin, 30}, {kPDefMax, 20}, {kMDefMin, 7}, {kMDefMax, 7}});
  f.ints({1, 11, 1});
  EXPECT_EQ(server::getDefendP(f.server, *p.combat()), 20);
  EXPECT_EQ(server::getDefendP(f.server, *p.combat()), 30);
  EXPECT_EQ(server::getDefendM(f.server, *p.combat()), 7);
}

// The physical chance is dodge - hit against a draw of 1..100, and the magic chance is the same
// difference against 1..10000. A strike misses when the draw is strictly below the chance, so
// chance 1 cannot miss and chance 101 cannot hit. With 9000 - 100 = 8900, a draw of 8899 misses
// and 8900 hits.
TEST(CombatFormulas, MissChecksTestBelowTheChance) {
  TableRef record = TableRef::make();
  record->set("delay", Value(3));
  const Table& rec = *record;
  struct Case {
    const char* what;
    double dodge, hit, magic_dodge, magic_hit;
    bool magic;
    std::vector<int64_t> ints;
    bool missed;
    // The count of miss notices expected on the target: one for a miss, whichever check caused it,
    // and none for a hit.
    int notices;
  };
  const Case cases[] = {
      {"dodge - hit 1 never misses", 11, 10, 0, 0, false, {1}, false, 0},
      {"dodge - hit 101 always misses", 111, 10, 0, 0, false, {100}, true, 1},
      {"a draw below the chance misses", 60, 10, 0, 0, false, {49}, true, 1},
      {"a draw at the chance hits", 60, 10, 0, 0, false, {50}, false, 0},
      {"hit above dodge never draws", 5, 10, 0, 0, false, {}, false, 0},
      {"a magic attack missing the physical check makes no magic check", 111, 10, 9000, 0, true, {100}, true, 1},
      {"a magic attack draws 1..10000 after the physical check", 0, 10, 9000, 100, true, {8899}, true, 1},
      {"magic chance 8900 at 8900 hits", 0, 10, 9000, 100, true, {8900}, false, 0},
  };
  for (const Case& c : cases) {
    CombatFixture f(false);
    sim::SimEntity& a = f.player();
    sim::SimEntity& t = f.monster(100);
    CombatFixture::stats(a, {{kHit, c.hit}, {kMagicHit, c.magic_hit}});
    CombatFixture::stats(t, {{kDodge, c.dodge}, {kMagicDodge, c.magic_dodge}});
    for (int64_t i : c.ints) f.ints({i});
    f.ints({4242});  // the next draw after the check shows how many it made
    EXPECT_EQ(server::checkMiss(f.server, *a.combat(), *t.combat(), rec, c.magic), c.missed) << c.what;
    EXPECT_EQ(f.notices(t, f.server.constants().CombatProp.batt_miss), c.notices) << c.what;
    // If the check drew less than the row scripted, a leftover row value would come out here; if
    // it drew more, 4242 would already be used up.
    EXPECT_EQ(f.server.random_int(10000), 4242) << c.what;
  }
}

TEST(CombatFormulas, PoisonMissReportsWithDelayOne) {
  CombatFixture f(false);
  sim::SimEntity& a = f.player();
  sim::SimEntity& t = f.monster(100);
  CombatFixture::stats(t, {{21, 5000}});
  TableRef rec = TableRef::make();
  rec->set("delay", Value(7));
  // The target's poison chance is 5000, so 4999 is the highest draw that still misses.
  f.ints({4999});
  EXPECT_TRUE(server::isPoisonMiss(f.server, *a.combat(), *t.combat(), *rec));
  const auto syncs = f.server.journal().of(sim::JournalEntry::Kind::Sync);
  // This must stop the test, because back() on an empty list is undefined.
  ASSERT_FALSE(syncs.empty());
  // The record says delay 7, yet the notice carries 1: the poison miss does not take its delay
  // from the record.
  EXPECT_EQ(syncs.back().data[1], Value(1));
}

// The final damage step against a monster (100) or a player target, one case a row.
TEST(CombatFormulas, FinalDamageStep) {
  struct Case {
    const char* what;
    double damage;
    bool player_target;
    int32_t monster;
    std::optional<double> attr;
    double immunity, holy, gene_damage, to_magic, mp;
    double hp_lost, mp_lost;
    // Each event is written as the HP change and a second number. That number is 5 where the
    // record's killsheild comes through, and 0 in the fixed damage rows for monsters 2016 and
    // 2017.
    std::vector<std::string> events;
    std::vector<std::string> errors;
  };
  // The MP share is in ten-thousandths: 2000 of 400 damage is 80 MP. With 30 MP left, 30 are paid
  // and the other 370 fall on HP, while the event still reports -400. A gene bonus of -300 percent
  // makes the factor 1 - 3 = -2, which is logged, and the damage ends at 0 instead of healing.
  const Case cases[] = {
      {"raw -40 ends as 0 with the event", -40, false, 100, {}, 0, 0, 0, 0, 0, 0, 0, {"0 5"}, {}},
      {"a whole damage", 400, false, 100, {}, 0, 0, 0, 0, 0, 400, 0, {"-400 5"}, {}},
      {"immunity 50 halves", 400, false, 100, 3, 50, 0, 0, 0, 0, 200, 0, {"-200 5"}, {}},
      {"immunity 100: notice and no event", 400, false, 100, 3, 100, 0, 0, 0, 0, 0, 0, {}, {}},
      {"attr 100 on a monster deals nothing", 400, false, 100, 100, 0, 0, 0, 0, 0, 0, 0, {}, {}},
      {"attr 100 on a player deals nothing", 400, true, 0, 100, 0, 0, 0, 0, 0, 0, 0, {}, {}},
      {"attr 100 on 2016: 1 + holy", 400, false, 2016, 100, 0, 4, 0, 0, 0, 5, 0, {"-5 0"}, {}},
      {"attr above 100 has no effect", 400, false, 100, 101, 0, 0, 0, 0, 0, 400, 0, {"-400 5"}, {}},
      {"the flower thief ignores bonuses", 400, false, 2017, {}, 0, 0, 100, 0, 0, 1, 0, {"-1 0"}, {}},
      {"holy damage is added on monsters", 400, false, 100, {}, 0, 6, 0, 0, 0, 406, 0, {"-406 5"}, {}},
      {"MP share 2000 of 400 with 30 MP", 400, true, 0, {}, 0, 0, 0, 2000, 30, 370, 30, {"-400 5"}, {}},
      {"MP share with plenty of MP", 400, true, 0, {}, 0, 0, 0, 2000, 500, 320, 80, {"-400 5"}, {}},
      {"a negative bonus is logged and heals nobody", 400, false, 100, {}, 0, 0, -300, 0, 0, 0, 0, {"0 5"},
       {"exdamage = -2"}},
  };
  for (const Case& c : cases) {
    CombatFixture f(false);
    sim::SimEntity& a = f.player(2);
    sim::SimEntity& t = c.player_target ? f.player(2, {11, 10}) : f.monster(c.monster);
    t.combat()->set_vitals(1000, 1000);
    // MP is set after the vitals, so the step finds the row's figure and not the 1000 given above.
    t.combat()->setMP(c.mp);
    CombatFixture::stats(a, {{kHoly, c.holy}});
    CombatFixture::stats(t, {{kToMagic, c.to_magic}});
    a.setProps(value_of(EntityProp::attr_gene_damage), c.gene_damage);
    if (c.attr) t.combat()->set_immunity(static_cast<int32_t>(*c.attr), c.immunity);
    TableRef rec = TableRef::make();
    rec->set("delay", Value(3));
    rec->set("killsheild", Value(5));
    // A row without attr leaves the field out of the record altogether, so the element rules are
    // tried against an absent value and not against 0.
    if (c.attr) rec->set("attr", Value(*c.attr));
    EXPECT_EQ(server::damagelastchange(f.server, f.layer.env(), c.damage, a, t, *rec), Error::Success) << c.what;
    EXPECT_EQ(1000 - f.hp(t), c.hp_lost) << c.what;
    EXPECT_EQ(c.mp - t.combat()->getMP(), c.mp_lost) << c.what;
    EXPECT_EQ(f.hits(t), c.events) << c.what;
    EXPECT_EQ(f.server.error_lines(), c.errors) << c.what;
    if (c.immunity == 100) {
      EXPECT_EQ(f.notices(t, f.server.constants().CombatProp.batt_immunity), 1) << c.what;
    }
  }
}

TEST(CombatFormulas, SafeAttackerAndSwordExtraAndPalsy) {
  CombatFixture f(false, "gdGenes = {[10214] = {id = 10214, class = 14, duration = 2, groupid = 6}}");
  TableRef rec = TableRef::make();
  sim::SimEntity& warrior = f.player(1);
  sim::SimEntity& m = f.monster(100);
  // 1000 HP outlasts the strikes below (372 + 300 + 100 = 772), so the monster is still there for
  // each check.
  m.combat()->set_vitals(1000, 0);
  // in a safe zone: no paralysis roll, nothing
  warrior.setProps(value_of(EntityProp::attr_is_safe), 1);
  CombatFixture::stats(warrior, {{kPalsy, 50}});
  server::damagelastchange(f.server, f.layer.env(), 300, warrior, m, *rec);
  EXPECT_EQ(f.hp(m), 1000);
  EXPECT_TRUE(f.hits(m).empty());
  warrior.setProps(value_of(EntityProp::attr_is_safe), 0);
  // paralysis 50: a draw of 49 binds; the sword chance 10: a draw of 9 adds 72
  warrior.setProps(value_of(EntityProp::attr_zs_jichu_percent), 10);
  warrior.setProps(value_of(EntityProp::attr_zs_jichu_exdamage), 72);
  // The draws are read in this order: paralysis first, then the sword extra. 49 is below 50 and
  // binds, 9 is below 10 and adds 72 to the 300.
  f.ints({49, 9});
  server::damagelastchange(f.server, f.layer.env(), 300, warrior, m, *rec);
  EXPECT_EQ(f.hp(m), 1000 - 372);
  EXPECT_TRUE(m.has_gene(10214));
  // a draw at the chance adds nothing; a chain without the sword step never draws for it
  f.ints({50, 10});
  server::damagelastchange(f.server, f.layer.env(), 300, warrior, m, *rec);
  EXPECT_EQ(f.hp(m), 1000 - 372 - 300);
  // The last argument, false, leaves out the sword step. Paralysis still takes the 50, so 4242
  // must remain for the draw after the strike.
  f.ints({50, 4242});
  server::damagelastchange(f.server, f.layer.env(), 100, warrior, m, *rec, false);
  EXPECT_EQ(f.server.random_int(10000), 4242);
}

TEST(CombatFormulas, GreyNameOnRedMapsOnly) {
  struct Case {
    const char* maps;
    bool pet;
    double target_state;
    double expected;
  };
  const int32_t gray = value_of(EntityProp::pks_gray), yellow = value_of(EntityProp::pks_yellow);
  // The striker turns grey for hitting a yellow player or the pet of a player in state 0, but not
  // for hitting a player who is already grey. The map needs pkred 1 under the id of the map fought
  // on: a record for map 3 does nothing here.
  const Case cases[] = {
      {"gdMaps = {[2] = {id = 2, pkred = 1}}", true, 0, static_cast<double>(gray)},
      {"gdMaps = {[2] = {id = 2, pkred = 1}}", false, static_cast<double>(yellow), static_cast<double>(gray)},
      {"gdMaps = {[2] = {id = 2, pkred = 1}}", false, static_cast<double>(gray), 0},
      {"gdMaps = {[2] = {id = 2, pkred = 0}}", true, 0, 0},
      {"gdMaps = {[3] = {id = 3, pkred = 1}}", true, 0, 0},
  };
  for (const Case& c : cases) {
    CombatFixture f(false, c.maps);
    sim::SimEntity& a = f.player();
    sim::SimEntity& other = f.player(1, {12, 10});
    other.setProps(value_of(EntityProp::attr_pkstate), c.target_state);
    server::Entity* target = &other;
    if (c.pet) {
      other.addPet(7, "");
      target = other.getSubEntity(7, 0);
      ASSERT_NE(target, nullptr);
    }
    server::PlayerGrayName(f.server, f.layer.env(), a, *target);
    EXPECT_EQ(a.getProps(value_of(EntityProp::attr_pkstate)), c.expected) << c.maps << " pet " << c.pet;
  }
}

TEST(CombatFormulas, PoisonCloudTickCostsAtLeastOne) {
  // The tick takes 0.02 of 10000 HP, which is 200, less a magic defence roll. A roll of 100 leaves
  // 100; a roll of 250 would leave -50 and is raised to 1.
  for (const auto& [roll, lost] : {std::pair<int64_t, double>{100, 100}, {250, 1}}) {
    CombatFixture f(false);
    sim::SimEntity& p = f.player();
    p.combat()->set_vitals(10000, 0);
    CombatFixture::stats(p, {{kMDefMin, 1}, {kMDefMax, 1000}});
    f.ints({roll});
    server::posioncloud(f.server, p, 0.02);
    EXPECT_EQ(10000 - f.hp(p), lost) << roll;
  }
}

}  // namespace
}  // namespace rpg
