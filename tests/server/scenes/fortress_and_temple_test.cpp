// The wave fortress (opened as the guild NPC opens it, fought wave by wave, settled with its
// guild at the close) and the honour temple, on the stand-in with the shipped content and the
// real layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/scenes/activity_maps.h"
#include "server/scenes/activity_rules.h"
#include "sim/server.h"

namespace rpg {
namespace {

using sim::JournalEntry;
using Gain = test::ActivityRules::Gain;

constexpr char kBossText[] = "巨石壁垒统领已经出现，勇士们速速前去击杀! ";
constexpr char kClosingText[] = "巨石壁垒即将在5s内关闭! ";

struct Fortress : test::ActivityRules {
  // The fortress opened by `opener` as its NPC does: conveyed into a new instance, then the
  // guild written into it.
  sim::SimScene& open(sim::SimEntity& opener, server::GuildId guild) {
    EXPECT_EQ(server.scene_table().conveyentitytoNewInstance(opener, 1022), Error::Success);
    sim::SimScene& s = *server.scene(opener.scene_id());
    s.setProps(value_of(SceneProp::ownerguildid), static_cast<double>(guild));
    return s;
  }
  // The living monsters of that id.
  std::vector<server::EntityId> monsters(sim::SimScene& s, int32_t id) {
    std::vector<server::EntityId> out;
    s.forEachEntityM([&](server::Entity& m) {
      if (m.getStaticID() == id && m.isAlive()) out.push_back(m.getID());
    });
    return out;
  }
  void kill_n(sim::SimEntity& killer, sim::SimScene& s, const std::vector<server::EntityId>& ids, size_t n) {
    for (size_t i = 0; i < n; ++i) kill(killer, *s.getEntity(ids[i]));
  }
  double lyt_exp(const sim::SimEntity& p) {
    double sum = 0;
    for (const Gain& g : gains(p))
      if (g.reason == value_of(Opcode::lyt_monster_exp)) sum += g.amount;
    return sum;
  }
  sim::SimEntity& member(sim::SimGuild& g, const char* name, double post) {
    sim::SimEntity& p = server.add_player({.name = name, .level = 60});
    server.join_guild(p, g);
    p.setProps(value_of(EntityProp::attr_guild_post), post);
    return p;
  }
  static double guild_prop(const sim::SimGuild& g, GuildProp p) { return g.getProps(value_of(p)); }
};

TEST_F(Fortress, WavesFightToTheirBossesThenTheCloseSettlesWithTheGuild) {
  sim::SimGuild& g = server.add_guild(7, "壁垒");
  g.setProps(value_of(GuildProp::lyt_open_count), 1);
  sim::SimEntity& master = member(g, "master", value_of(GuildProp::post_master));
  sim::SimEntity& other = member(g, "other", 0);
  master.setProps(value_of(EntityProp::attr_gene_loot_exp), 50);
  // The first monster's cell: dx from the first draw, dy from the second.
  server.random().script_ints({1, 25});
  sim::SimScene& s = open(master, 7);
  EXPECT_EQ(master.props().synced(value_of(EntityProp::attr_pkmode)), value_of(EntityProp::pk_Faction));
  EXPECT_EQ(master.props().synced(value_of(EntityProp::attr_faction_id)), 100);
  server.scene_table().conveyentitytoSpecificInstance(other, 1022, s.getID());
  EXPECT_EQ(prop(s, SceneProp::lyt_player_cnt), 2);

  // Wave 1: 30 monsters of 1099 around (30, 30), owned by the players' side.
  std::vector<server::EntityId> wave = monsters(s, 1099);
  ASSERT_EQ(wave.size(), 30u);
  EXPECT_EQ(prop(s, SceneProp::lyt_wave), 1);
  EXPECT_EQ(prop(s, SceneProp::max_monster), 30);
  EXPECT_EQ(s.getEntity(wave[0])->getPosition(), (server::Cell{18, 42}));
  for (server::EntityId id : wave) {
    const server::Entity& m = *s.getEntity(id);
    EXPECT_GE(m.getPositionX(), 18);
    EXPECT_LE(m.getPositionX(), 42);
    EXPECT_GE(m.getPositionY(), 18);
    EXPECT_LE(m.getPositionY(), 42);
    EXPECT_EQ(m.getProps(value_of(EntityProp::attr_owner_type)), value_of(EntityProp::eot_Faction));
    EXPECT_EQ(m.getProps(value_of(EntityProp::attr_owner_data)), 100);
    EXPECT_EQ(m.getProps(value_of(EntityProp::attr_m_time_to_own)), -1);
  }
  // Every kill pays everybody inside: 1000 × 1.1 (two players) × 1.5 (the killer's charm).
  kill_n(master, s, wave, 29);
  EXPECT_EQ(prop(s, SceneProp::lyt_monster_kill), 29);
  EXPECT_TRUE(monsters(s, 1109).empty());
  kill_n(master, s, {wave[29]}, 1);
  EXPECT_DOUBLE_EQ(lyt_exp(master), 30 * 1650);
  EXPECT_DOUBLE_EQ(lyt_exp(other), 30 * 1650);
  // The thirtieth kill calls the boss at (37, 27), announced.
  const std::vector<server::EntityId> boss1 = monsters(s, 1109);
  ASSERT_EQ(boss1.size(), 1u);
  EXPECT_EQ(s.getEntity(boss1[0])->getPosition(), (server::Cell{37, 27}));
  EXPECT_EQ(floats(s), std::vector<std::string>{kBossText});
  EXPECT_EQ(prop(s, SceneProp::lyt_monster_kill), 0);
  kill_n(master, s, boss1, 1);
  // Its death starts wave 2: 35 of 1100.
  EXPECT_EQ(prop(s, SceneProp::lyt_wave), 2);
  EXPECT_EQ(prop(s, SceneProp::max_monster), 35);
  wave = monsters(s, 1100);
  ASSERT_EQ(wave.size(), 35u);
  // After 30 kills its boss comes while 5 still live; those 5 count towards the next call, and
  // the boss's death resets the count.
  kill_n(master, s, wave, 30);
  const std::vector<server::EntityId> boss2 = monsters(s, 1110);
  ASSERT_EQ(boss2.size(), 1u);
  kill_n(master, s, {wave.begin() + 30, wave.end()}, 5);
  EXPECT_EQ(prop(s, SceneProp::lyt_monster_kill), 5);
  kill_n(master, s, boss2, 1);
  EXPECT_EQ(prop(s, SceneProp::lyt_monster_kill), 0);
  EXPECT_EQ(prop(s, SceneProp::lyt_wave), 3);
  EXPECT_EQ(prop(s, SceneProp::lyt_monster_realkill), 65);
  // A departure is counted off.
  server.scene_table().conveyBack(other);
  EXPECT_EQ(prop(s, SceneProp::lyt_player_cnt), 1);
  server.scene_table().conveyentitytoSpecificInstance(other, 1022, s.getID());

  // The close: the guild's counters grow by the ordinary kills and the wave, each saved and
  // pushed; each player inside gains the first opening's contribution by his post.
  s.close();
  EXPECT_EQ(guild_prop(g, GuildProp::lyt_kill_count), 65);
  EXPECT_EQ(g.props().saved(value_of(GuildProp::lyt_kill_count)), 65);
  EXPECT_EQ(g.props().synced(value_of(GuildProp::lyt_kill_count)), 65);
  EXPECT_EQ(g.props().saved(value_of(GuildProp::lyt_kill_wave_count)), 3);
  EXPECT_EQ(g.props().synced(value_of(GuildProp::lyt_kill_wave_count)), 3);
  const server::PropId contribution = value_of(EntityProp::attr_guild_contribution);
  EXPECT_EQ(master.props().saved(contribution), 10);
  EXPECT_EQ(master.props().synced(contribution), 10);
  EXPECT_EQ(other.props().saved(contribution), 5);
}

TEST_F(Fortress, TheTenthBossClosesFiveSecondsLaterAndALateCallMovesTheCloseOn) {
  sim::SimGuild& g = server.add_guild(8, "六开");
  g.setProps(value_of(GuildProp::lyt_open_count), 6);
  g.setProps(value_of(GuildProp::lyt_kill_wave_count), 4);
  sim::SimEntity& p = member(g, "master", value_of(GuildProp::post_master));
  sim::SimScene& s = open(p, 8);
  s.setProps(value_of(SceneProp::lyt_wave), 10);
  server::lyt_refresh_boss(layer, s);
  const std::vector<server::EntityId> boss = monsters(s, 1118);
  ASSERT_EQ(boss.size(), 1u);
  kill_n(p, s, boss, 1);
  EXPECT_EQ(prop(s, SceneProp::lyt_wave), 11);
  EXPECT_EQ(floats(s).back(), kClosingText);
  // Kills of leftovers still count; the thirtieth calls for a boss past wave 10, which arms the
  // close again (as the rule stands): 5 s from that call.
  server.advance(3000);
  s.setProps(value_of(SceneProp::lyt_monster_kill), 29);
  kill_n(p, s, monsters(s, 1099), 1);
  EXPECT_EQ(floats(s).size(), 3u);  // boss, closing, closing again
  server.advance(4999);
  EXPECT_FALSE(s.closed());
  server.advance(1);
  EXPECT_TRUE(s.closed());
  // Settled: the wave counter of 11 added; the sixth opening has no contribution row.
  EXPECT_EQ(guild_prop(g, GuildProp::lyt_kill_wave_count), 4 + 11);
  EXPECT_EQ(guild_prop(g, GuildProp::lyt_kill_count), 1);
  EXPECT_EQ(p.getProps(value_of(EntityProp::attr_guild_contribution)), 0);
}

TEST_F(Fortress, KillExperienceByCrowdCharmAndRecord) {
  struct Case {
    double players;  // `lyt_player_cnt`
    double charm;    // the killer's `attr_gene_loot_exp`
    bool killer_inside;
    bool record;
    double exp;
  };
  const Case cases[] = {
      {1, 50, true, true, 1500},  {12, 50, true, true, 2100}, {0, 0, true, true, 1000},  {2, 0, true, true, 1100},
      {4, 0, true, true, 1100},   {5, 0, true, true, 1200},   {8, 0, true, true, 1200},  {9, 0, true, true, 1300},
      {11, 0, true, true, 1300},  {12, 0, true, true, 1400},  {30, 20, true, true, 1680}, {1, 50, false, true, 1000},
      {1, 50, true, false, 0},
  };
  const TableRef records = layer.env().table("gdMonsters");
  const Value record = records->get(1099);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.players * 1000 + c.charm);
    sim::SimEntity& inside = server.add_player();
    sim::SimEntity& killer = server.add_player();
    killer.setProps(value_of(EntityProp::attr_gene_loot_exp), c.charm);
    sim::SimScene& s = open(inside, 0);
    if (c.killer_inside) server.scene_table().conveyentitytoSpecificInstance(killer, 1022, s.getID());
    s.setProps(value_of(SceneProp::lyt_player_cnt), c.players);
    if (!c.record) records->set(1099, Value());
    const size_t errors = logs("log.error").size();
    kill(killer, *s.getEntity(monsters(s, 1099).front()));
    records->set(1099, record);
    EXPECT_DOUBLE_EQ(lyt_exp(inside), c.exp);
    EXPECT_EQ(logs("log.error").size(), errors + (c.record ? 0 : 1));
    // The reward answered true: the host paid nothing of its own.
    if (c.killer_inside) {
      EXPECT_EQ(gains(killer).size(), c.record ? 1u : 0u);
    }
    // Without an owning guild the close writes nothing.
    const size_t syncs = server.journal().of(JournalEntry::Kind::Sync).size();
    s.close();
    for (size_t i = syncs; i < server.journal().of(JournalEntry::Kind::Sync).size(); ++i)
      EXPECT_NE(server.journal().of(JournalEntry::Kind::Sync)[i].op, "Guild.syncProps");
  }
}

TEST_F(Fortress, HonourTemplePaysEveryThirtySecondsAndSendsTheDeadOut) {
  sim::SimEntity& p = server.add_player({.level = 60});
  ASSERT_EQ(server.scene_table().conveyentitytoNewInstance(p, 310), Error::Success);
  sim::SimScene& s = *server.scene(p.scene_id());
  EXPECT_EQ(p.props().synced(value_of(EntityProp::attr_pkmode)), value_of(EntityProp::pk_Faction));
  EXPECT_EQ(p.props().synced(value_of(EntityProp::attr_faction_id)), 100);
  server.advance(5000);
  const std::vector<server::EntityId> guard = monsters(s, 2014);
  ASSERT_EQ(guard.size(), 1u);
  const server::Entity& m = *s.getEntity(guard[0]);
  EXPECT_EQ(m.getPosition(), (server::Cell{50, 50}));
  EXPECT_EQ(m.getProps(value_of(EntityProp::attr_owner_data)), 100);
  // Twenty payouts in ten minutes.
  server.advance(595000);
  const int32_t activity = value_of(Opcode::Op_Activity);
  double exp = 0, honour = 0;
  for (const auto& l : server.journal().ledger()) {
    if (l.entity != p.getID() || l.reason != activity || l.detail != eid("rysd")) continue;
    if (l.what == "exp") exp += l.delta;
    if (l.what == "honor") honour += l.delta;
  }
  EXPECT_EQ(exp, 1000000);
  EXPECT_EQ(honour, 5000);
  // A death sends him back where he came from.
  kill(sim::sim_of(*s.getEntity(guard[0])), p);
  EXPECT_EQ(server.scene(p.scene_id())->getStaticID(), 2);
}

}  // namespace
}  // namespace rpg
