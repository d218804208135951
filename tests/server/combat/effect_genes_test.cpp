// The soul link, the absorb genes and the effect genes on the stand-in with the shipped records
// (the twin bosses 2200, the newcomer's weapon and clothes) and a few items the tests add.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "defs/ids.h"
#include "server/combat/combat_fixture.h"
#include "table/change_log.h"
#include "table/text.h"

namespace rpg {
namespace {

using test::CombatFixture;
constexpr int32_t kTwin = 2200;
const int32_t kLink = value_of(EntityProp::attr_link_entity);

std::vector<double> codes(sim::SimEntity& e, int32_t from = 1, int32_t to = 60) {
  std::vector<double> out;
  for (int32_t c = from; c <= to; ++c) out.push_back(e.combat()->getProps(c));
  return out;
}

Error tick(CombatFixture& f, sim::SimEntity& holder) {
  return server::call(f.hooks().gdGeneExtension, 20200, &server::GeneHooks::onUpdate, holder);
}

TEST(EffectGeneModule, FortyTwoEntries) {
  CombatFixture f;
  EXPECT_EQ(f.hooks().gdGeneExtension.size(), 42u);
}

// Monster 2200: defences 140-280 (11, 13), attacks 950-2000 (5, 7); HP 1 and 17 to 20 are left.
TEST(SoulLink, ScalesTheDesignStatsByTheDistanceToThePartner) {
  CombatFixture f;
  sim::SimEntity& a = f.monster(kTwin, {10, 10});
  sim::SimEntity& b = f.monster(kTwin, {14, 13});
  a.setProps(kLink, static_cast<double>(b.getID()));
  b.setProps(kLink, static_cast<double>(a.getID()));
  a.addGene(20200);
  const std::vector<double> kept_hp = codes(a, 1, 4), kept_rest = codes(a, 17, 60);
  struct Case {
    server::Cell partner;
    double factor;
  };
  for (const Case& c : {Case{{14, 13}, 2}, Case{{10, 15}, 1.5}, Case{{6, 19}, 1.5}, Case{{20, 10}, 1},
                        Case{{10, 30}, 0.5}, Case{{35, 12}, 0.5}, Case{{10.5, 14.5}, 2}}) {
    f.map().flyEntity(b, c.partner.x, c.partner.y);
    f.server.advance(1000);
    const double k = c.factor;
    EXPECT_EQ(codes(a, 5, 16), (std::vector<double>{950 * k, 2000 * k, 950 * k, 2000 * k, 0, 0, 140 * k, 280 * k,
                                                    140 * k, 280 * k, 0, 0}))
        << c.partner.x << "," << c.partner.y;
    EXPECT_EQ(codes(a, 1, 4), kept_hp);
    EXPECT_EQ(codes(a, 17, 60), kept_rest);
  }
  // the partner's stats are its own gene's business: it keeps its record's values
  EXPECT_EQ(b.combat()->getProps(5), 950);
}

TEST(SoulLink, WithoutPartnerOrSceneTheLastStatsStay) {
  CombatFixture f;
  sim::SimEntity& a = f.monster(kTwin, {10, 10});
  sim::SimEntity& b = f.monster(kTwin, {13, 10});
  a.addGene(20200);
  EXPECT_EQ(tick(f, a), Error::Unknown);  // never linked: the record's own value stays
  EXPECT_EQ(a.combat()->getProps(6), 2000);
  a.setProps(kLink, static_cast<double>(b.getID()));
  EXPECT_EQ(tick(f, a), Error::Success);
  const std::vector<double> scaled = codes(a);
  EXPECT_EQ(scaled[5], 4000);
  const server::EntityId partner = b.getID();
  b.combat()->updateHP(-1e12);  // the partner dies and leaves the scene
  ASSERT_EQ(f.map().getEntity(partner), nullptr);
  EXPECT_EQ(tick(f, a), Error::Unknown);
  f.server.advance(3000);
  EXPECT_EQ(codes(a), scaled);
  // a partner in another scene is not found either
  sim::SimEntity& far = sim::sim_of(*f.server.open_map(3).addM(kTwin, 10, 10));
  a.setProps(kLink, static_cast<double>(far.getID()));
  EXPECT_EQ(tick(f, a), Error::Unknown);
  EXPECT_EQ(codes(a), scaled);
}

// The tick keeps what it read of a record between ticks: after any change of the monsters table,
// the record, its list or an entry (by a chunk, by one that is refused and undone, by a run that
// is undone after a tick inside it) the next tick follows the data. Codes 5..16 are cleared before
// each tick, so each row shows exactly what the tick set; the partner stands 4 cells away (x2).
TEST(SoulLink, EachTickFollowsEveryChangeOfTheRecord) {
  CombatFixture f;
  sim::SimEntity& a = f.monster(kTwin, {10, 10});
  sim::SimEntity& b = f.monster(kTwin, {14, 13});
  a.setProps(kLink, static_cast<double>(b.getID()));
  a.addGene(20200);
  const auto ticked = [&] {
    for (int32_t c = 5; c <= 16; ++c) a.combat()->setProps(c, 0);
    EXPECT_EQ(tick(f, a), Error::Success);
    return codes(a, 5, 16);
  };
  using Codes = std::vector<double>;
  const Codes shipped = {1900, 4000, 1900, 4000, 0, 0, 280, 560, 280, 560, 0, 0};
  EXPECT_EQ(ticked(), shipped);
  struct Case {
    const char* change;
    Codes codes;  // 5..16
  };
  const Case cases[] = {
      {"gdMonsters[2200].attr[4].min = 1000", {2000, 4000, 1900, 4000, 0, 0, 280, 560, 280, 560, 0, 0}},
      {"gdMonsters[2200].attr[5].type = 9", {2000, 4000, 0, 0, 1900, 4000, 280, 560, 280, 560, 0, 0}},
      {"gdMonsters[2200].attr[2] = {type = 15, data = 3}", {2000, 4000, 0, 0, 1900, 4000, 0, 0, 280, 560, 6, 0}},
      // refused after its first change: nothing of it stays
      {"gdMonsters[2200].attr[3].min = 1 gdMonsters[2200].attr[3].min.x = 1",
       {2000, 4000, 0, 0, 1900, 4000, 0, 0, 280, 560, 6, 0}},
      {"gdMonsters[2200].attr[10] = {type = 7, min = 1, max = 2}", {2000, 4000, 2, 4, 1900, 4000, 0, 0, 280, 560, 6, 0}},
      {"gdMonsters[2200].attr = {{type = 6, data = 5}}", {0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"gdMonsters[2200] = {attr = {{type = 8, data = 3}}}", {0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"gdMonsters = {[2200] = {attr = {{type = 12, min = 1}}}}", {0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    try {
      run_text(c.change, "change", f.layer.env());
    } catch (const TextError&) {
    }
    EXPECT_EQ(ticked(), c.codes) << c.change;
  }
  const Codes last = cases[std::size(cases) - 1].codes;
  {
    // a run that ticks after its change and is then undone: the next tick reads the old entry
    ChangeLog log(f.layer.env());
    run_text("gdMonsters[2200].attr[1].min = 50", "run", f.layer.env());
    EXPECT_EQ(ticked(), (Codes{0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0}));
    log.undo();
  }
  EXPECT_EQ(ticked(), last);
  // a bad entry after a kept reading: the full reader answers, logs, and sets nothing
  run_text("gdMonsters[2200].attr[1].min = 'x'", "bad", f.layer.env());
  for (int32_t c = 5; c <= 16; ++c) a.combat()->setProps(c, 0);
  EXPECT_EQ(tick(f, a), Error::Unknown);
  EXPECT_EQ(codes(a, 5, 16), Codes(12, 0));
  EXPECT_EQ(f.server.error_lines().size(), 1u);
}

TEST(SoulLink, AHolderWithoutMonsterRecordIsLeftAlone) {
  CombatFixture f;
  sim::SimEntity& p = f.player(1, {10, 10});
  sim::SimEntity& m = f.monster(kTwin, {11, 10});
  p.setProps(kLink, static_cast<double>(m.getID()));
  const std::vector<double> before = codes(p);
  EXPECT_EQ(tick(f, p), Error::Success);
  EXPECT_EQ(codes(p), before);
}

// Items of the tests: a weapon with a percent code, a special code and a single value, a bad one.
constexpr const char* kItems =
    "gdItems[79001] = {name = 'w', attr = {{type = 5, min = 10, max = 20}, {type = 30, data = 300}, "
    "{type = 701, data = 50}, {type = 17, data = 2}}}\n"
    "gdItems[79002] = {name = 'fashion', attr = {{type = 13, min = 3, max = 5}}}\n"
    "gdItems[79003] = {name = 'bad', attr = {{type = 5, data = 'x'}}}\n"
    "gdItems[79004] = {name = 'no attr'}\n";

struct AbsorbFixture : CombatFixture {
  AbsorbFixture() { run_text(kItems, "absorb items", layer.env()); }
  sim::SimEntity& boss() { return monster(kTwin); }
  static void piece(sim::SimEntity& m, EntityProp sid, EntityProp lvl, double item, double level) {
    m.setProps(value_of(sid), item);
    m.setProps(value_of(lvl), level);
  }
  static void weapon(sim::SimEntity& m, double item, double level) {
    piece(m, EntityProp::attr_m_absorb_weapon_sid, EntityProp::attr_m_absorb_weapon_lvl, item, level);
  }
  static void cloth(sim::SimEntity& m, double item, double level) {
    piece(m, EntityProp::attr_m_absorb_cloth_sid, EntityProp::attr_m_absorb_cloth_lvl, item, level);
  }
  static void fashion(sim::SimEntity& m, double item, double level) {
    piece(m, EntityProp::attr_m_absorb_fasion_sid, EntityProp::attr_m_absorb_fasion_lvl, item, level);
  }
};

// What the gene adds: code -> amount, over codes 1..60.
std::vector<double> added(const std::vector<double>& before, const std::vector<std::pair<int32_t, double>>& d) {
  std::vector<double> out = before;
  for (const auto& [code, v] : d) out[static_cast<size_t>(code - 1)] += v;
  return out;
}

TEST(AbsorbGenes, WeaponDoubledWithItsEnhancementAndGivenBack) {
  struct Case {
    double item, level;
    std::vector<std::pair<int32_t, double>> adds;
  };
  // enhancement rows 0..3 give 1, 2, 4, 6: level 3 adds twice row 2 to each range maximum
  const std::vector<Case> cases = {
      {70002, 0, {{5, 2}, {6, 6}}},
      {70002, 3, {{5, 2}, {6, 6 + 8}}},
      {79001, 1, {{5, 20}, {6, 40 + 2}, {30, 600}, {17, 4}}},  // 701 is skipped
      {79001, 99, {{5, 20}, {6, 40}, {30, 600}, {17, 4}}},     // no enhancement row 98
      {79004, 2, {}},
      {75555, 2, {}},
      {0, 0, {}},
  };
  // The gene asks only for the item record and the holder's combat system: a monster that took
  // the piece and a player holding the gene absorb alike.
  for (const bool on_player : {false, true}) {
    SCOPED_TRACE(on_player ? "held by a player" : "held by the boss");
    for (const Case& c : cases) {
      AbsorbFixture f;
      sim::SimEntity& m = on_player ? f.player() : f.boss();
      const std::vector<double> before = codes(m);
      f.weapon(m, c.item, c.level);
      m.addGene(20303);
      EXPECT_EQ(codes(m), added(before, c.adds)) << c.item << " at " << c.level;
      const std::vector<std::string> info = f.server.info_lines();
      EXPECT_NE(std::find(info.begin(), info.end(),
                          "absorb weapon sid " + number_to_text(c.item) + " lvl " + number_to_text(c.level)),
                info.end())
          << c.item;
      m.rmvGene(20303);
      EXPECT_EQ(codes(m), before) << c.item << " at " << c.level;
    }
  }
}

TEST(AbsorbGenes, ClothingThenFashionAndNoEarlierVictimsPiece) {
  AbsorbFixture f;
  sim::SimEntity& m = f.boss();
  const std::vector<double> before = codes(m);
  f.cloth(m, 70000, 1);
  f.fashion(m, 79002, 0);
  m.addGene(20304);
  EXPECT_EQ(codes(m), added(before, {{11, 0}, {12, 4 + 2}, {13, 0 + 6}, {14, 2 + 2 + 10}}));
  m.rmvGene(20304);
  EXPECT_EQ(codes(m), before);
  // the next victim wears no fashion piece and his absorber writes only the clothes
  f.cloth(m, 70001, 0);
  m.addGene(20304);
  EXPECT_EQ(codes(m), added(before, {{12, 4}, {14, 2}}));
  f.server.advance(30000);  // the gene's 30 s run out
  EXPECT_FALSE(m.has_gene(20304));
  EXPECT_EQ(codes(m), before);
  // fashion only
  f.fashion(m, 79002, 0);
  m.addGene(20304);
  EXPECT_EQ(codes(m), added(before, {{13, 6}, {14, 10}}));
}

TEST(AbsorbGenes, HoldersAndRecordsThatGiveNothing) {
  AbsorbFixture f;
  // a bad attribute list is logged, changes nothing and throws nothing
  sim::SimEntity& m = f.boss();
  const std::vector<double> before = codes(m);
  f.weapon(m, 79003, 0);
  f.cloth(m, 79003, 0);
  f.fashion(m, 79002, 0);
  m.addGene(20303);
  m.addGene(20304);
  EXPECT_EQ(codes(m), added(before, {{13, 6}, {14, 10}}));
  EXPECT_EQ(f.server.error_lines().size(), 2u);
  m.rmvGene(20303);
  m.rmvGene(20304);
  EXPECT_EQ(codes(m), before);
  // a monster without a combat system
  m.drop_combat();
  f.weapon(m, 70002, 0);
  m.addGene(20303);
  m.rmvGene(20303);
}

TEST(EffectGenes, ShowAndClearTheirLook) {
  CombatFixture f;
  sim::SimEntity& p = f.player();
  const auto& effect = f.server.constants().Effect;
  struct Case {
    int32_t gene;
    std::set<int32_t> look;
  };
  for (const Case& c : {Case{20305, {effect.effect_be_attacking}}, Case{20309, {effect.effect_freezon_ice}},
                        Case{20306, {}}, Case{20307, {}}}) {
    const std::vector<double> before = codes(p);
    p.addGene(c.gene);
    ASSERT_TRUE(p.has_gene(c.gene)) << c.gene << ": the gene needs its record";
    EXPECT_EQ(p.effects(), c.look) << c.gene;
    p.rmvGene(c.gene);
    EXPECT_TRUE(p.effects().empty()) << c.gene;
    EXPECT_EQ(codes(p), before) << c.gene;
  }
}

}  // namespace
}  // namespace rpg
