// The stat genes, the cloud ticks and the demon-subduing dungeon's genes on the stand-in with the
// shipped records.
#include <gtest/gtest.h>

#include "defs/ids.h"
#include "server/combat/combat_fixture.h"
#include "server/combat/skill_extension.h"

namespace rpg {
namespace {

using test::CombatFixture;

// The dungeon's maps have no records in the shipped content: these tests run the gene module alone.
struct DungeonFixture : CombatFixture {
  // The base fixture receives a script chunk that defines a bare record, holding just an id, for
  // each of the four genes 60000 to 60003. The tests depend on these records, because a gene
  // attaches only if it has one.
  DungeonFixture()
      : CombatFixture(false,
                      "gdGenes = {[60000] = {id = 60000}, [60001] = {id = 60001}, [60002] = {id = 60002}, "
                      "[60003] = {id = 60003}}") {
    server::step_gene_extension_data(layer);
  }
};

// Every combat code and the three properties the stat genes change.
std::vector<double> state(sim::SimEntity& e) {
  // The layout matters to callers that index into the result: combat code c sits at c - 1, so
  // codes 1 to 60 fill slots 0 to 59, and the three properties follow at 60, 61 and 62 in the
  // order listed below.
  std::vector<double> out;
  for (int32_t c = 1; c <= 60; ++c) out.push_back(e.combat()->getProps(c));
  for (EntityProp p : {EntityProp::attr_interval_attack, EntityProp::attr_gene_be_damage,
                       EntityProp::attr_gene_be_magic_damage})
    out.push_back(e.getProps(value_of(p)));
  return out;
}

// Runs all genes one after another on a single player, taking a new snapshot before each, so every
// gene must return the player exactly to where it was.
TEST(StatGenes, AttachAppliesTheTableAndDetachRestoresEverything) {
  const int32_t interval = value_of(EntityProp::attr_interval_attack);
  const int32_t taken = value_of(EntityProp::attr_gene_be_damage);
  const int32_t magic_taken = value_of(EntityProp::attr_gene_be_magic_damage);
  struct Change {
    bool prop;
    int32_t id;
    double delta;
  };
  // what each gene holds while attached; attack = 35, 37, 39 and defence = 41, 43
  const auto atk = [](double n) { return std::vector<Change>{{false, 35, n}, {false, 37, n}, {false, 39, n}}; };
  const auto def = [](double n) { return std::vector<Change>{{false, 41, n}, {false, 43, n}}; };
  // Takes its first list by value, so the appended result is a new list and neither argument
  // changes.
  const auto plus = [](std::vector<Change> a, const std::vector<Change>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // An empty list still asserts something: attaching that gene must leave all 63 values as they
  // were.
  const std::vector<std::pair<int32_t, std::vector<Change>>> genes = {
      {10103, {{false, 43, 1000}}},
      {10104, {{false, 41, 1000}}},
      {20004, {}},
      {20005, {}},
      {20006, {}},
      {20007, {{true, interval, 700}}},
      {20008, def(1000)},
      {20009, def(1500)},
      {20010, plus(def(1000), {{true, taken, -5}})},
      {20011, plus(def(1500), {{true, taken, -10}})},
      {20017, plus(def(1300), {{false, 30, 800}})},
      {20018, plus(def(1500), {{false, 30, 1000}})},
      {20019, plus(def(1700), {{false, 30, 1200}})},
      {20020, plus(plus(def(1000), atk(1000)), {{false, 30, 1000}})},
      {20021, {{true, interval, -500}}},
      {20022, plus(atk(500), {{true, interval, -700}})},
      {20023, atk(1000)},
      {20024, atk(1500)},
      {20025, plus(atk(1000), {{true, taken, 20}})},
      {20026, plus(atk(1500), {{true, taken, 35}})},
      {20028, {{true, interval, 700}}},
      {20029, {{true, interval, 1000}}},
      {20030, {{true, interval, 500}}},
      {20031, {{true, interval, 1500}}},
      {20032, {{true, interval, 500}, {false, 43, -900}}},
      {20034, atk(-3500)},
      {20035, atk(-1000)},
      {20036, atk(1000)},
      {20037, atk(-1000)},
      {20040, {{true, magic_taken, -20}}},
  };
  CombatFixture f;
  sim::SimEntity& p = f.player();
  p.combat()->set_vitals(10000, 100);
  // A base of 1000 keeps the interval positive under the largest cut in the table, 1000 - 700 =
  // 300.
  p.setProps(interval, 1000);
  for (const auto& [gene, changes] : genes) {
    const std::vector<double> before = state(p);
    p.addGene(gene);
    // Stops the test here, since a gene that failed to attach would otherwise pass whenever its
    // change list is empty.
    ASSERT_TRUE(p.has_gene(gene)) << gene << ": the gene needs its record";
    std::vector<double> expected = before;
    for (const Change& c : changes) {
      // Maps a change to its slot in the snapshot: code 43 goes to 42, while the attack interval,
      // damage taken and magic damage taken go to 60, 61 and 62.
      const size_t at = c.prop ? 60 + (c.id == interval ? 0 : c.id == taken ? 1 : 2) : static_cast<size_t>(c.id - 1);
      expected[at] += c.delta;
    }
    // Comparing the whole vector also catches a gene that alters a value its row doesn't list.
    EXPECT_EQ(state(p), expected) << gene;
    p.rmvGene(gene);
    EXPECT_EQ(state(p), before) << gene;
  }
}

TEST(StatGenes, CloudGenesTickTheCloudLookedUpAtTheTick) {
  CombatFixture f;
  sim::SimEntity& p = f.player();
  p.combat()->set_vitals(10000, 0);
  p.addGene(20004);
  f.server.advance(1000);
  // One tick costs 200 of 10000 health, a fraction of 0.02.
  EXPECT_EQ(f.hp(p), 10000 - 200);
  p.rmvGene(20004);
  std::vector<double> fractions;
  // Replaced only after 20004 has run with the original hook; from here on ticks record their
  // fraction and leave health alone.
  f.hooks().gdSkillExtension.posioncloud = [&](server::Entity&, double fraction) {
    fractions.push_back(fraction);
    return server::HookResult();
  };
  // Each gene is removed before the next is added, so its ticks can't mix with theirs.
  for (int32_t g : {20005, 20006, 20007}) {
    p.addGene(g);
    f.server.advance(1000);
    p.rmvGene(g);
  }
  // Exact equality also fixes the count: a second tick within one advance would add a fourth
  // entry.
  EXPECT_EQ(fractions, (std::vector<double>{0.025, 0.04, 0.03}));
}

TEST(DungeonGenes, ImmunityReplacesThePoisonedState) {
  const int32_t buff = value_of(EntityProp::attr_xmfb_buff);
  const int32_t mark = value_of(SceneProp::xmfb_already_potion);
  // 2 starts the player poisoned, with gene 60003 and the buff at 2; 0 starts with neither, and
  // both must end up the same.
  for (double start : {2.0, 0.0}) {
    DungeonFixture f;
    sim::PlayerSpec spec;
    spec.map = 1011;
    sim::SimEntity& p = f.server.add_player(spec);
    if (start == 2) {
      p.addGene(60003);
      p.setProps(buff, 2);
    }
    p.addGene(60000);
    EXPECT_FALSE(p.has_gene(60003)) << start;
    EXPECT_EQ(p.getProps(buff), 1) << start;
    // Set by hand after attaching, so that the zero read at the end can only come from the
    // removal.
    p.getScene()->setProps(mark, 1);
    p.rmvGene(60000);
    EXPECT_EQ(p.getProps(buff), 0) << start;
    EXPECT_EQ(p.getScene()->getProps(mark), 0) << start;
  }
}

TEST(DungeonGenes, PotionsClearTheMarkOnTheirOwnMapOnly) {
  const int32_t mark = value_of(SceneProp::xmfb_already_potion);
  struct Case {
    int32_t gene;
    server::MapId map;
    double mark_after;
    std::vector<int32_t> codes;
    double delta;
  };
  // The pair 60001 on 1016 and 60001 on 1015 shows that the map decides whether the mark is
  // cleared. The last row has no codes, so it checks the mark alone.
  for (const Case& c : {Case{60001, 1016, 1, {34, 35, 36, 37, 38, 39}, 3500},
                        Case{60002, 1016, 0, {40, 41, 42, 43}, 2500},
                        Case{60001, 1015, 0, {34, 35, 36, 37, 38, 39}, 3500},
                        Case{60000, 1016, 1, {}, 0}}) {
    DungeonFixture f;
    sim::PlayerSpec spec;
    spec.map = c.map;
    sim::SimEntity& p = f.server.add_player(spec);
    p.getScene()->setProps(mark, 1);
    p.addGene(c.gene);
    // The new player has 0 in these codes, so the value read equals the gene's own contribution.
    for (int32_t code : c.codes) EXPECT_EQ(p.combat()->getProps(code), c.delta) << c.gene << " " << code;
    p.rmvGene(c.gene);
    for (int32_t code : c.codes) EXPECT_EQ(p.combat()->getProps(code), 0) << c.gene << " " << code;
    EXPECT_EQ(p.getScene()->getProps(mark), c.mark_after) << c.gene << " on " << c.map;
  }
}

TEST(DungeonGenes, LeavingTheDungeonTakesThePotionsBack) {
  CombatFixture f;
  sim::SimEntity& p = f.player();
  // Two of each, so taking back a single item would not be enough to pass.
  for (server::ItemSid sid : {39050, 39051, 39052}) ASSERT_EQ(p.addItem(sid, 2), Error::Success) << sid;
  // An item outside the potion set, which must survive the removal.
  ASSERT_EQ(p.addItem(39003, 1), Error::Success);
  p.addGene(50900);
  p.rmvGene(50900);
  for (server::ItemSid sid : {39050, 39051, 39052}) EXPECT_EQ(p.getItemCount(sid), 0) << sid;
  EXPECT_EQ(p.getItemCount(39003), 1);
}

}  // namespace
}  // namespace rpg
