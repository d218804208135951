// The monster handlers on the stand-in server with the shipped content: collectables, the pool
// boss's reward, the flame general's timers, gene immunities, the poison the twin boss throws
// off, maidens leaving, the flower thieves and the city-guard commander.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/events/events.h"
#include "server/combat/combat_fixture.h"
#include "server/monsters/monster_rules.h"
#include "table/text.h"

namespace rpg {
namespace {

using sim::JournalEntry;
using test::CombatFixture;

// Runs monster handlers by doing to a monster what a player or the clock would do: picking it,
// striking it, firing its timers, adding genes or removing it. Most cases build a fresh
// CombatFixture, put a player at cell 10,10 and the monster beside him, act once, then read the
// result. Results come from the entities themselves or from the server's journal, which keeps
// growing for the life of a fixture, so counts are taken per target or as a difference. After a
// killing blow the tests call advance(0) before they look at what the death left behind. This
// damage figure is meant to exceed any health used here.
constexpr double kHuge = 1e9;

// Both the operation name and the target must match exactly, so entries for other entities do not
// disturb a count. The total covers the journal since the fixture was built; a test interested in
// one step has to subtract an earlier count.
int count_ops(const sim::Server& s, JournalEntry::Kind kind, std::string_view op, int64_t target) {
  int n = 0;
  for (const auto& e : s.journal().of(kind))
    if (e.op == op && e.target == target) ++n;
  return n;
}

// Adds up every "exp" ledger line of this player rather than reading his experience, so the result
// is what was paid to him since the fixture was built.
double exp_paid(const sim::Server& s, const sim::SimEntity& p) {
  double sum = 0;
  for (const auto& l : s.journal().ledger())
    if (l.entity == p.getID() && l.what == "exp") sum += l.delta;
  return sum;
}

// The map is opened before the player is added to it. The bag size matters only to tests that need
// a full bag, hence the roomy default.
sim::SimEntity& player_in(CombatFixture& f, server::MapId map, int32_t bag_cells = 80) {
  f.server.open_map(map);
  sim::PlayerSpec spec;
  spec.map = map;
  spec.cell = server::Cell{10, 10};
  spec.bag_cells = bag_cells;
  return f.server.add_player(spec);
}

// Needs no player on the map, so tests about the monster alone can skip player_in. The cell is
// next to the one player_in uses.
sim::SimEntity& monster_in(CombatFixture& f, server::MapId map, int32_t id) {
  return sim::sim_of(*f.server.open_map(map).addM(id, 11, 10));
}

TEST(MonsterModule, KeepsItsTableOverAReload) {
  CombatFixture f;
  auto& table = f.hooks().gdMonsterExtension;
  const std::vector<int64_t> ids = {17, 18, 195, 197, 198, 285, 1120, 1124, 1125, 1126, 1127,
                                    1128, 1129, 1130, 2016, 2017, 2112, 2131, 2150, 2151, 2200, 2201};
  for (int64_t id : ids) EXPECT_NE(table.find(id), nullptr) << id;
  // Two marks tell a reload from a replacement. The added row 99999 survives only if the same
  // table is kept, and the erased row 17 returns only if the content script really runs again,
  // which is why the loader must forget it first.
  table.add(99999);
  table.erase(17);
  f.layer.loader().forget("data/monster_extension_data");
  f.layer.load();
  EXPECT_NE(table.find(99999), nullptr);
  EXPECT_NE(table.find(17), nullptr);
}

TEST(MonsterRules, CollectablesGiveOnlyWhereTheyBelong) {
  struct Case {
    int32_t monster;
    server::MapId map;
    server::ItemSid item;  // 0: none expected
    int32_t gene;          // 0: none expected
    double arena_points;
  };
  // Monster 2131 gives its gene and one arena point on map 300 and nothing on map 2; 1120 gives
  // its gene on maps 1002 and 1003 but not on map 2. The pick answers Success even where nothing
  // is given, so the answer alone proves little.
  const Case cases[] = {
      {2131, 300, 0, 50000, 1}, {2131, 2, 0, 0, 0},       {197, 2, 40130, 0, 0},
      {198, 2, 40131, 0, 0},    {1120, 1002, 0, 10100, 0}, {1120, 1003, 0, 10100, 0},
      {1120, 2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.monster) + " on map " + std::to_string(c.map));
    CombatFixture f;
    sim::SimEntity& p = player_in(f, c.map);
    sim::SimEntity& m = monster_in(f, c.map, c.monster);
    // The pick's pushes alone (the arena pushes a newcomer's score on arrival).
    const auto pushed_before = count_ops(f.server, JournalEntry::Kind::Sync, "syncEventData", p.getID());
    EXPECT_EQ(f.server.input().pick(p, m), Error::Success);
    // Both items are checked in each case, so a monster that gives the other one's item fails too.
    // An expected item of 0 matches neither, which demands a count of 0 for both.
    for (server::ItemSid item : {40130, 40131}) EXPECT_EQ(p.getItemCount(item), item == c.item ? 1 : 0);
    for (int32_t gene : {50000, 10100}) EXPECT_EQ(p.genes().count(gene), gene == c.gene ? 1u : 0u);
    const auto arena = static_cast<server::EventId>(design::event_id(f.layer.env(), "ysjdc"));
    EXPECT_EQ(p.getEventDataX(arena), c.arena_points);
    EXPECT_EQ(count_ops(f.server, JournalEntry::Kind::Sync, "syncEventData", p.getID()) - pushed_before,
              c.arena_points > 0 ? 1 : 0);
  }
}

TEST(MonsterRules, TotemPickCountsWhatTheQuestsAsk) {
  struct Case {
    const char* name;
    std::vector<int32_t> quests;  // on lines line_Main, line_Main + 1, ...
    int64_t held;
    int32_t bag_cells;
    Error answer;
    int64_t after;
  };
  // Two quests of 5 add up to a need of 10: holding 10 is enough, holding 9 allows one more. Nine
  // totems fit into a single cell, yet the pick is refused when that is the only cell; a second
  // cell lets it through and the count becomes 10.
  const Case cases[] = {
      {"two quests of 5, holding 10", {9901, 9902}, 10, 80, Error::QuestGetEnoughItem, 10},
      {"holding 9, bag full", {9901, 9902}, 9, 1, Error::Item_BagisFull, 9},
      {"holding 9, room", {9901, 9902}, 9, 2, Error::Success, 10},
      {"a kill quest only", {9903}, 0, 80, Error::ItemNotThisQuest, 0},
      {"no quest", {}, 0, 80, Error::ItemNotThisQuest, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CombatFixture f;
    // Quest 9903 differs from the other two only in its id and type, so its refusal rests on the
    // type and not on the target or amount. The rows must be in place before the quests are added
    // to the player.
    run_text(
        "gdQuests[9901] = {id = 9901, type = 2, target_datax = 40036, target_datay = 5}\n"
        "gdQuests[9902] = {id = 9902, type = 2, target_datax = 40036, target_datay = 5}\n"
        "gdQuests[9903] = {id = 9903, type = 3, target_datax = 40036, target_datay = 5}\n",
        "quests", f.layer.env());
    sim::SimEntity& p = player_in(f, 2, c.bag_cells);
    int32_t line = f.server.constants().Quest.line_Main;
    for (int32_t q : c.quests) p.addQuest(line++, q);
    if (c.held > 0) {
      // A fatal check: if the starting totems did not fit, the pick's answer below would mean
      // nothing.
      ASSERT_EQ(p.addItem(server::kTotemItem, c.held), Error::Success);
    }
    sim::SimEntity& totem = monster_in(f, 2, 195);
    EXPECT_EQ(f.server.input().pick(p, totem), c.answer);
    EXPECT_EQ(p.getItemCount(server::kTotemItem), c.after);
  }
}

TEST(MonsterRules, PoolBossPaysItsExperienceGrownByWave) {
  struct Case {
    double wave;
    double exp;
  };
  // The figures follow 1000 * 1.013^wave: wave 0 pays 1000, wave 10 pays 1000 * 1.13787 = 1137.87,
  // and wave 20 squares that factor to 1294.76.
  const Case cases[] = {{0, 1000}, {10, 1137.8747323970326}, {20, 1294.7589066276182}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wave);
    CombatFixture f;
    // On a map that leaves the kill reward to the host: the fortress (1022) pays its kills itself.
    sim::SimEntity& p = player_in(f, 2);
    f.server.open_map(2).setProps(value_of(SceneProp::lyt_wave), c.wave);
    sim::SimEntity& boss = monster_in(f, 2, 285);
    // The id is taken while the boss lives, because the reference must not be used once he is
    // gone.
    const server::EntityId boss_id = boss.getID();
    f.server.strike(p, boss, kHuge, kHuge);  // the boss dies and is gone
    f.server.advance(0);
    EXPECT_EQ(f.server.find_entity(boss_id), nullptr);
    EXPECT_NEAR(exp_paid(f.server, p), c.exp, 1e-9);
  }
}

TEST(MonsterRules, FlameGeneralCastsFromItsTimers) {
  CombatFixture f;
  player_in(f, 2);
  sim::SimEntity& general = monster_in(f, 2, 1124);
  EXPECT_EQ(general.hasSkill(5065), 1);
  EXPECT_EQ(general.hasSkill(5082), 1);
  // Returns the skill ids in casting order since the fixture was built, so each later expectation
  // repeats the earlier casts and adds the new ones.
  auto casts = [&] {
    std::vector<double> out;
    for (const auto& e : f.server.journal().of(JournalEntry::Kind::Service))
      if (e.op == "castSkill" && e.target == general.getID()) out.push_back(e.data.at(0).as_number());
    return out;
  };
  // The meteor-marking skill arms timer 1 once after 3 s.
  general.addTimerEvent(1, 3000, 1);
  f.server.advance(3000);
  // The first firing casts 5065 at 3 s. The cleaves, 5082, come from follow-up timers which the
  // handler arms itself, since the test adds no other.
  EXPECT_EQ(casts(), (std::vector<double>{5065}));
  f.server.advance(2000);
  EXPECT_EQ(casts(), (std::vector<double>{5065, 5082, 5082}));
  // A meteor queued next holds the last cleave back; no further firing follows.
  general.setProps(value_of(EntityProp::attr_m_next_cast_skill), 5065);
  // The clock runs well past the held-back firing, so the unchanged list also shows that nothing
  // was merely delayed.
  f.server.advance(5000);
  EXPECT_EQ(casts(), (std::vector<double>{5065, 5082, 5082}));
}

TEST(MonsterRules, PuppetDemonCastsOnItsSecondTimerOnly) {
  CombatFixture f;
  player_in(f, 2);
  sim::SimEntity& puppet = monster_in(f, 2, 1127);
  EXPECT_EQ(puppet.hasSkill(5080), 1);
  puppet.addTimerEvent(1, 4000, 1);
  // Both timers are armed at the same moment, so the second is due 3 s after the first: at 4000
  // only timer 1 has fired, and the next 3000 reach 7000.
  puppet.addTimerEvent(2, 7000, 1);
  f.server.advance(4000);
  EXPECT_EQ(count_ops(f.server, JournalEntry::Kind::Service, "castSkill", puppet.getID()), 0);
  f.server.advance(3000);
  EXPECT_EQ(count_ops(f.server, JournalEntry::Kind::Service, "castSkill", puppet.getID()), 1);
}

TEST(MonsterRules, ImmuneMonstersRefuseSpeedAndStealthGenes) {
  // 10216 slows (class 10210), 10215 hastens, 10217 hides (class 20), 10214 binds (class 14).
  const std::vector<int32_t> genes = {10216, 10215, 10217, 10214};
  struct Case {
    int32_t monster;
    std::vector<int32_t> held;
  };
  // Monster 2016 is the control: it keeps all four genes, so their absence on the others is a
  // refusal and not a failed add. The binding gene 10214 stays on every monster.
  const Case cases[] = {{1124, {10214}}, {1125, {10214}}, {1127, {10214}}, {2016, {10214, 10215, 10216, 10217}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.monster);
    CombatFixture f;
    sim::SimEntity& m = monster_in(f, 2, c.monster);
    for (int32_t g : genes) m.addGene(g);
    std::vector<int32_t> held;
    // The whole gene list is compared, in ascending id order although the genes are added in
    // another order. A gene the monster had from the start would also fail the case.
    for (const auto& [id, g] : m.genes()) held.push_back(id);
    EXPECT_EQ(held, c.held);
  }
}

TEST(MonsterRules, TwinBossThrowsOffPoison) {
  struct Case {
    int32_t monster;
    bool poisoned_after;
    double healed_percent;
  };
  const Case cases[] = {{2200, false, 15}, {2201, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.monster);
    CombatFixture f;
    sim::SimEntity& m = monster_in(f, 2, c.monster);
    const double max = m.combat()->getMaxHP();
    // Halving the health leaves room for the heal: from 50% of the maximum, 15% more gives 65%, so
    // the upper limit cannot hide part of it.
    m.combat()->updateHP(-max / 2);
    const double before = m.combat()->getHP();
    m.addGeneEx(201, 2, 201, 10, 1, 50, 0, 0);
    EXPECT_EQ(m.genes().count(201), c.poisoned_after ? 1u : 0u);
    EXPECT_DOUBLE_EQ(m.combat()->getHP(), before + max * c.healed_percent / 100);
  }
}

TEST(MonsterRules, FlowerThievesTakeOnePlusHolyDamage) {
  for (double holy : {0.0, 7.0}) {
    CombatFixture f;
    sim::SimEntity& p = player_in(f, 2);
    CombatFixture::stats(p, {{f.server.constants().Combat.prop_Holy_Damage, holy}});
    for (int32_t id : {2016, 2017}) {
      sim::SimEntity& thief = monster_in(f, 2, id);
      const double before = thief.combat()->getHP();
      // The blow's size must not matter: 5000 and 4000 cost the thief 1 health without holy damage
      // and 8 with a holy damage of 7.
      f.server.strike(p, thief, 5000, 4000);
      EXPECT_DOUBLE_EQ(before - thief.combat()->getHP(), 1 + holy) << id;
    }
  }
}

TEST(MonsterRules, CityCommanderAnnouncesItsKiller) {
  // Server-wide announcements of the kill (the loot may be announced beside it).
  auto announced = [](const sim::Server& s, std::string_view text) {
    // Only messages with target 0 count, so one sent to a single player is not mistaken for a
    // server-wide one.
    int n = 0;
    for (const auto& e : s.journal().of(JournalEntry::Kind::Float))
      if (e.op == "syncFloatMessage" && e.target == 0 && e.text.find(text) != std::string::npos) ++n;
    return n;
  };
  {
    CombatFixture f;
    f.server.open_map(2);
    sim::PlayerSpec spec;
    spec.name = "hero";
    sim::SimEntity& p = f.server.add_player(spec);
    sim::SimEntity& commander = monster_in(f, 2, 2112);
    f.server.strike(p, commander, kHuge, kHuge);
    f.server.advance(0);
    EXPECT_EQ(announced(f.server, "曼戈城统领被玩家 hero 击杀"), 1);
  }
  {
    CombatFixture f;
    sim::SimEntity& commander = monster_in(f, 2, 2112);
    const server::EntityId commander_id = commander.getID();
    // Health is taken directly, with no striker, so this death has no killer to name. The search
    // below uses the commander's name alone and would catch an announcement with an empty killer
    // as well.
    commander.combat()->updateHP(-kHuge);  // it dies and is gone
    f.server.advance(0);
    EXPECT_EQ(f.server.find_entity(commander_id), nullptr);
    EXPECT_EQ(announced(f.server, "曼戈城统领"), 0);
  }
}

TEST(MonsterRules, MaidensFailOnlyWhenTheirTimeRanOut) {
  struct Case {
    int32_t monster;
    double time_left;
    int failed;
  };
  // The limit is zero itself: 0 and -2 fail the escort, 30 does not, and both maidens follow the
  // same rule.
  const Case cases[] = {{2150, 30, 0}, {2150, 0, 1}, {2150, -2, 1}, {2151, 30, 0}, {2151, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.monster) + " with " + std::to_string(c.time_left));
    CombatFixture f;
    sim::SimEntity& maiden = monster_in(f, 2, c.monster);
    maiden.setProps(value_of(EntityProp::attr_time_to_live), c.time_left);
    const server::EntityId id = maiden.getID();
    // Removes her directly without running the clock, so the time left is exactly what the case
    // set.
    f.server.open_map(2).rmvEntity(id);
    EXPECT_EQ(count_ops(f.server, JournalEntry::Kind::Service, "Event.HangHuiMeiNvHuSongFailed", id), c.failed);
  }
  // Her time running out removes her and fails the escort; her death is reported as such.
  CombatFixture f;
  sim::SimEntity& late = monster_in(f, 2, 2150);
  late.setProps(value_of(EntityProp::attr_time_to_live), 2);
  const server::EntityId late_id = late.getID();
  // Three seconds pass against a life of two, so here the server removes her on its own.
  f.server.advance(3000);
  EXPECT_EQ(f.server.entity(late_id), nullptr);
  EXPECT_EQ(count_ops(f.server, JournalEntry::Kind::Service, "Event.HangHuiMeiNvHuSongFailed", late_id), 1);
  sim::SimEntity& slain = monster_in(f, 2, 2150);
  slain.setProps(value_of(EntityProp::attr_time_to_live), 60);
  const server::EntityId slain_id = slain.getID();
  slain.combat()->updateHP(-kHuge);
  f.server.advance(0);
  EXPECT_EQ(count_ops(f.server, JournalEntry::Kind::Service, "Event.HangHuiMeiNvHuSongDie", slain_id), 1);
  // She still had 60 s when she died, so her removal must not be reported a second time as a
  // failure.
  EXPECT_EQ(count_ops(f.server, JournalEntry::Kind::Service, "Event.HangHuiMeiNvHuSongFailed", slain_id), 0);
}

// The name colour is read straight after spawning, with no attack or clock step, so it has to be
// set when the guard appears.
TEST(MonsterRules, GuardsShowYellowNames) {
  CombatFixture f;
  for (int32_t id : {17, 18})
    EXPECT_EQ(monster_in(f, 2, id).getProps(value_of(EntityProp::attr_pkstate)),
              f.server.constants().Pkstate.pks_yellow);
}

}  // namespace
}  // namespace rpg
