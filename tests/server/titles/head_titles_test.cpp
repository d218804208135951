// The head-title genes on the stand-in with the shipped title records: what each gene gives and
// takes back, the stat titles' pushes, and the timed titles whose timer gene ends them.
#include <gtest/gtest.h>

#include "defs/ids.h"
#include "server/combat/combat_fixture.h"
#include "table/text.h"

namespace rpg {
namespace {

using test::CombatFixture;
const int32_t kDamage = value_of(EntityProp::attr_gene_damage);
const int32_t kLootExp = value_of(EntityProp::attr_gene_loot_exp);
const int32_t kMoney = value_of(EntityProp::attr_gene_money_cnt);

// Combat codes 1..60, then the three title properties.
std::vector<double> state(sim::SimEntity& p) {
  std::vector<double> out;
  for (int32_t c = 1; c <= 60; ++c) out.push_back(p.combat()->getProps(c));
  for (int32_t prop : {kDamage, kLootExp, kMoney}) out.push_back(p.getProps(prop));
  return out;
}

int pushes(const CombatFixture& f, const sim::SimEntity& p) {
  int n = 0;
  for (const auto& j : f.server.journal().entries())
    if (j.op == "syncPlayerCombatCombo" && j.target == p.getID()) ++n;
  return n;
}

TEST(HeadTitleGenes, EachGeneGivesItsAmountsAndTakesThemBack) {
  // state index: combat code c at c - 1; the properties at 60, 61, 62
  struct Change {
    size_t at;
    double delta;
  };
  const auto stats = [](double defence, double percent) {
    return std::vector<Change>{{11, defence}, {13, defence}, {29, percent * 100}, {30, percent * 100}};
  };
  const std::vector<std::pair<int32_t, std::vector<Change>>> genes = {
      {50100, {{60, 5}}}, {50101, {{60, 5}}},       {50102, {{60, 5}}},       {50103, {{61, 1}}},
      {50104, stats(200, 10)}, {50105, stats(20, 5)}, {50106, stats(20, 5)}, {50107, stats(75, 12)},
      {50108, stats(75, 12)},  {50109, {{62, 5}}},    {50110, {{62, 15}}},    {50111, {{60, 3}}},
      {50112, {{60, 2}}},      {50113, {{60, 1}}},    {50200, {}},            {50201, {}},
  };
  CombatFixture f;
  EXPECT_EQ(f.hooks().gdHeadTitleExtension.size(), genes.size());
  sim::SimEntity& p = f.player();
  p.setProps(kDamage, 7);  // a value from elsewhere stays under the title's
  for (const auto& [gene, changes] : genes) {
    const std::vector<double> before = state(p);
    const int pushed = pushes(f, p);
    const bool stat_title = gene >= 50104 && gene <= 50108;
    p.attach_title_gene(gene);
    std::vector<double> expected = before;
    for (const Change& c : changes) expected[c.at] += c.delta;
    EXPECT_EQ(state(p), expected) << gene;
    EXPECT_EQ(pushes(f, p), pushed + (stat_title ? 1 : 0)) << gene;
    p.detach_title_gene(gene);
    EXPECT_EQ(state(p), before) << gene;
    EXPECT_EQ(pushes(f, p), pushed + (stat_title ? 2 : 0)) << gene;
  }
}

TEST(HeadTitleGenes, AStatTitleWithoutCombatSystemChangesNothing) {
  CombatFixture f;
  sim::SimEntity& p = f.player();
  p.drop_combat();
  for (auto hook : {&server::HeadTitleHooks::onAttach, &server::HeadTitleHooks::onDetach})
    EXPECT_EQ(server::call(f.hooks().gdHeadTitleExtension, 50104, hook, p), Error::Success);
  EXPECT_EQ(pushes(f, p), 0);
}

TEST(HeadTitleGenes, TheModuleIsRebuiltOnEveryLoad) {
  CombatFixture f;
  f.hooks().gdHeadTitleExtension.add(777);
  f.hooks().gdHeadTitleExtension.erase(50104);
  f.layer.loader().reload("data/headtitle_extension_data", f.layer);
  EXPECT_EQ(f.hooks().gdHeadTitleExtension.find(777), nullptr);
  EXPECT_NE(f.hooks().gdHeadTitleExtension.find(50104), nullptr);
  EXPECT_EQ(f.hooks().gdHeadTitleExtension.size(), 16u);
}

// Titles 8 and 12 are timed by genes 50200 and 50201; the tests shorten their time to 3 s.
struct TimedFixture : CombatFixture {
  TimedFixture() {
    run_text("gdHeadTitle[8].durationtime = 3\ngdHeadTitle[12].durationtime = 3", "short titles", layer.env());
  }
  server::HeadTitleTable& titles() { return server.HeadTitle(); }
};

TEST(TimedTitles, TheTimerGeneEndsTheTitleAndItsGene) {
  struct Case {
    int32_t title, timer, gene;
  };
  for (const Case& c : {Case{8, 50200, 50103}, Case{12, 50201, 50104}}) {
    TimedFixture f;
    sim::SimEntity& p = f.player();
    const std::vector<double> before = state(p);
    ASSERT_EQ(f.titles().entityGetHeadTitle(p, c.title), Error::Success);
    EXPECT_TRUE(p.has_gene(c.gene) && p.has_gene(c.timer)) << c.title;
    EXPECT_NE(state(p), before) << c.title;
    f.server.advance(2000);
    EXPECT_TRUE(p.titles().count(c.title)) << c.title;
    f.server.advance(1000);
    EXPECT_FALSE(p.titles().count(c.title)) << c.title;
    EXPECT_FALSE(p.has_gene(c.gene) || p.has_gene(c.timer)) << c.title;
    EXPECT_EQ(state(p), before) << c.title;
  }
}

TEST(TimedTitles, RemovingTheTimerOrTheTitleEndsBoth) {
  TimedFixture f;
  sim::SimEntity& p = f.player();
  ASSERT_EQ(f.titles().entityGetHeadTitle(p, 8), Error::Success);
  p.detach_title_gene(50200);
  EXPECT_FALSE(p.titles().count(8));
  EXPECT_EQ(p.getProps(kLootExp), 0);

  // taken away early: the timer goes too, and a title granted again runs its full time
  ASSERT_EQ(f.titles().entityGetHeadTitle(p, 8), Error::Success);
  f.server.advance(2000);
  f.titles().entityRmvHeadTitle(p, 8);
  EXPECT_FALSE(p.has_gene(50200));
  ASSERT_EQ(f.titles().entityGetHeadTitle(p, 8), Error::Success);
  f.server.advance(2000);
  EXPECT_TRUE(p.titles().count(8));
  EXPECT_EQ(p.getProps(kLootExp), 1);
  f.server.advance(1000);
  EXPECT_FALSE(p.titles().count(8));
  EXPECT_EQ(p.getProps(kLootExp), 0);

  // a title without a time limit holds its gene alone
  const size_t held = p.genes().size();
  ASSERT_EQ(f.titles().entityGetHeadTitle(p, 9), Error::Success);
  EXPECT_EQ(p.genes().size(), held + 1);
  EXPECT_TRUE(p.has_gene(50111));
}

}  // namespace
}  // namespace rpg
