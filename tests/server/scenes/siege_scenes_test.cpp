// The siege city and the siege palace on the stand-in with the shipped content: walls, towers and
// their falls, the siege experience and the stay counter, the occupation check, kill counting,
// the chariot and the portals of the siege city, the secret passage and the city palace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/scenes/siege_support.h"

namespace rpg {
namespace {

using Strings = std::vector<std::string>;
using test::SiegeDay;
using test::SiegeWorld;
// The tests start the siege, place guild members in the siege city (map 7) and the palace (map
// 181), and drive the rest by kills and by advancing the server's clock. Results are read from
// props, world data, the ledger and the announcements made since a mark. Order matters: the holder
// is written before the start because the walls and towers take their guild from it, and the
// palace timers are counted from the start. Table-driven tests build a new world for each row, so
// kills, records and holders do not carry over.
constexpr server::PropId kPk = value_of(EntityProp::attr_pkmode);
constexpr double kPkGuild = value_of(EntityProp::pk_Guild);

using SiegeScenes = SiegeWorld;

TEST_F(SiegeScenes, SiegeCityStandsForTheHolderOfTheStart) {
  // Written before the start, so that the walls and towers checked below carry guild 4.
  server.setWorldDataX(test::kHolderKey, 4);
  const size_t m = mark();
  start_siege();
  sim::SimScene& city = only(7);
  EXPECT_EQ(city.getProps(value_of(SceneProp::prop_block_player)), 1);
  EXPECT_EQ(only(181).getProps(value_of(SceneProp::prop_block_player)), 1);
  EXPECT_EQ(floats_since(m, 0), Strings{"请报名的宗门速速前往曼戈城！"});
  std::vector<server::Cell> walls, towers;
  for (server::Entity* w : monsters(city, 500)) {
    walls.push_back(w->getPosition());
    EXPECT_EQ(w->getProps(test::kGuildOf), 4);
  }
  for (server::Entity* t : monsters(city, 2141)) {
    towers.push_back(t->getPosition());
    EXPECT_EQ(t->getProps(test::kGuildOf), 4);
    EXPECT_EQ(t->getProps(kPk), kPkGuild);
  }
  // The order is part of the expectation. Other tests pick walls and towers by index, for example
  // index 1 for the wall at (294, 140).
  EXPECT_EQ(walls, (std::vector<server::Cell>{{286, 146}, {294, 140}}));
  EXPECT_EQ(towers, (std::vector<server::Cell>{{309, 153}, {305, 157}, {295, 150}, {300, 146}, {286, 143}, {290, 140}}));
}

TEST_F(SiegeScenes, AWallOrTowerTheServerDoesNotPlaceIsSkipped) {
  // The first placement of the start fails, and that is a wall: one of the two is missing while
  // all six towers stand. The start must go on past the failure.
  server.controls().fail_addM_call(1);
  start_siege();
  EXPECT_EQ(monsters(only(7), 500).size(), 1u);
  EXPECT_EQ(monsters(only(7), 2141).size(), 6u);
}

TEST_F(SiegeScenes, FallenWallsLeaveAGapAndTowersAreAnnounced) {
  start_siege();
  sim::SimScene& city = only(7);
  sim::SimEntity& p = member(1, 60, 7);
  const size_t m = mark();
  // Index 1 is the wall at (294, 140), the cell where the gap is expected below.
  kill(p, *monsters(city, 500)[1]);
  kill(p, *monsters(city, 2141)[0]);
  EXPECT_EQ(floats_since(m, 0), (Strings{"曼戈城主府城墙倒塌，大家冲进去啊！", "又一个守卫被攻占了！"}));
  std::vector<server::Cell> gaps;
  for (sim::SimEntity* e : city.live_members())
    if (e->kind() == sim::EntityKind::Object && e->getStaticID() == 307) gaps.push_back(e->getPosition());
  // Exactly one gap: the wall still standing and the fallen tower leave none.
  EXPECT_EQ(gaps, std::vector<server::Cell>{(server::Cell{294, 140})});
}

TEST_F(SiegeScenes, EveryoneEnteringFightsByGuild) {
  start_siege();
  for (server::MapId map : {7, 181}) {
    sim::SimEntity& p = member(1, 40, map);
    // For a player the mode must also be pushed to the client, so the synced value is read. For
    // the monster below it is enough that the prop is set.
    EXPECT_EQ(p.props().synced(kPk), kPkGuild) << map;
    sim::SimEntity& monster = sim::sim_of(*only(map).addM(2111, 30, 30));
    EXPECT_EQ(monster.getProps(kPk), kPkGuild) << map;
  }
}

// Living players from level 40 on: the siege city's 10-minute experience, the palace's minute
// and 10-minute experience.
TEST_F(SiegeScenes, SiegeExperienceGoesToLivingPlayersFromLevel40) {
  start_siege();
  const server::ReasonCode reason = value_of(Opcode::gcz_period_exp);
  sim::SimEntity& low = member(1, 39, 7);
  sim::SimEntity& city40 = member(1, 40, 7);
  sim::SimEntity& dead = member(1, 40, 7);
  sim::SimEntity& palace40 = member(1, 40, 181);
  sim::SimEntity& palace95 = member(1, 95, 181);  // the top level: his experience raises no level
  sim::SimEntity& palace_no_row = member(1, 96, 181);
  // He dies before the first payment falls due, so his total must stay 0 although his level would
  // qualify.
  kill(city40, dead);
  server.advance(60000);
  EXPECT_EQ(gained(palace40, "exp", reason), 268260);  // 10 × the hearth experience of level 40
  // Level 96 has no row in the hearth table, so the fallback of 100 is paid ten times over.
  EXPECT_EQ(gained(palace_no_row, "exp", reason), 1000);
  // Together with the first minute this makes 600000 ms, the moment the 10-minute payment falls
  // due.
  server.advance(540000);
  // 55858 + 142850 = 198708, paid once. The factor 25 is (40 - 35) squared, just as 60 * 60 in the
  // next check is (95 - 35) squared.
  EXPECT_EQ(gained(city40, "exp", reason), 55858 + 5714 * 25);
  // Ten minute payments, 127732200, plus one 10-minute payment at one and a half times the city's
  // amount, 30939387. His level cannot change, so all ten minute payments are equal.
  EXPECT_EQ(gained(palace95, "exp", reason), 10 * 12773220 + 1.5 * (55858 + 5714 * 60 * 60));
  EXPECT_EQ(gained(low, "exp", reason), 0);
  EXPECT_EQ(gained(dead, "exp", reason), 0);
}

// The stay counter counts minutes up to 20; from then on every minute counts toward the daily
// target, dead or alive; a new entry starts it again.
TEST_F(SiegeScenes, StayCounterReachesTheDailyTargetAfterTwentyMinutes) {
  start_siege();
  sim::SimEntity& p = member(1, 30, 181);
  sim::SimEntity& other = member(2, 60, 181);
  const server::PropId stay = value_of(EntityProp::gcz_insist_time);
  server.advance(20 * 60000);
  EXPECT_EQ(p.getProps(stay), 20);
  // The twentieth minute only fills the stay counter. The daily target starts with the minute
  // after it.
  EXPECT_EQ(server.daily_target_count(p, eid("mrmrsc")), 0);
  // He is dead for the next three minutes, and they must still bring the target to 3 while the
  // stay counter remains at 20.
  kill(other, p);
  server.advance(3 * 60000);
  EXPECT_EQ(p.getProps(stay), 20);
  EXPECT_EQ(server.daily_target_count(p, eid("mrmrsc")), 3);
  // The other player has also reached 20. Leaving for the city and coming back, with no time
  // passing, must put the counter at 0.
  ASSERT_EQ(server.scene_table().conveyentitytoscene(other, 7), Error::Success);
  ASSERT_EQ(server.scene_table().conveyentitytoscene(other, 181), Error::Success);
  EXPECT_EQ(other.getProps(stay), 0);
}

TEST_F(SiegeScenes, OccupationBeginsTenMinutesAfterThePalaceOpens) {
  // The guild has to exist before the siege starts to count as applied, and on some days only
  // applied guilds can take the palace.
  guild(1);  // applied by the siege start
  start_siege();
  member(1, 40, 181);
  const size_t m = mark();
  // One millisecond short of ten minutes. The next one announces the checks, and the first check
  // follows 5000 ms later, so the holder must still be 0 at 4999.
  server.advance(599999);
  EXPECT_EQ(server.getWorldDataX(test::kHolderKey), 0);
  server.advance(1);
  EXPECT_EQ(floats_since(m, 0), Strings{"开始检测占领宗门"});
  server.advance(4999);
  EXPECT_EQ(server.getWorldDataX(test::kHolderKey), 0);
  server.advance(1);
  EXPECT_EQ(server.getWorldDataX(test::kHolderKey), 1);
}

// Guild 1 "甲" and 2 "乙" applied; 3 "丙" did not.
TEST_F(SiegeScenes, OccupationCheck) {
  struct Occupant {
    server::GuildId guild;
    bool alive = true;
  };
  struct Case {
    const char* name;
    SiegeDay day;
    std::vector<Occupant> occupants;
    double old_holder;
    bool old_disbanded;
    double holder;
    Strings floats;
  };
  // The holder changes only when the living members of exactly one eligible guild are inside.
  // Guildless players, the dead and, on Saturday, unapplied guilds are left out of the count; on
  // Thursday guild 3 wins without having applied. Two eligible guilds leave things as they are. An
  // expelled holder is announced before the new one, but a disbanded one is not mentioned.
  const Case cases[] = {
      {"empty", test::Saturday, {}, 0, false, 0, {}},
      {"guildless only", test::Saturday, {{0}}, 0, false, 0, {}},
      {"two applying guilds", test::Saturday, {{1}, {2}}, 0, false, 0, {}},
      {"one guild", test::Saturday, {{1}, {1}}, 0, false, 1, {"甲行会临时占领了曼戈城主府"}},
      {"a dead rival", test::Saturday, {{1}, {2, false}}, 0, false, 1, {"甲行会临时占领了曼戈城主府"}},
      {"an unapplied guild is ignored", test::Saturday, {{3}, {1}}, 0, false, 1, {"甲行会临时占领了曼戈城主府"}},
      {"an unapplied guild alone", test::Saturday, {{3}}, 0, false, 0, {}},
      {"an unapplied guild on Thursday", test::Thursday, {{3}}, 0, false, 3, {"丙行会临时占领了曼戈城主府"}},
      {"old holder expelled", test::Saturday, {{1}}, 2, false, 1,
       {"占领行会乙被赶出了曼戈城主府", "甲行会临时占领了曼戈城主府"}},
      {"old holder disbanded", test::Saturday, {{1}}, 2, true, 1, {"甲行会临时占领了曼戈城主府"}},
      {"the holder stays", test::Saturday, {{1}}, 1, false, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SiegeWorld f;
    f.on(c.day);
    for (server::GuildId g : {1, 2, 3}) f.guild(g);
    f.server.setWorldDataX(test::kHolderKey, c.old_holder);
    f.start_siege();
    // The siege start has marked the existing guilds as applied, so guild 3's application is taken
    // back afterwards. Doing it before the start would have no lasting effect.
    f.guild(3).setProps(test::kApply, 0);
    if (c.old_disbanded) f.server.disband_guild(f.guild(2));
    // The killer belongs to a fourth guild and stands in the city, so he is not counted among the
    // palace's occupants.
    sim::SimEntity& killer = f.member(4, 60, 7);
    for (const Occupant& o : c.occupants) {
      sim::SimEntity& p = f.member(o.guild, 60, 181);
      if (!o.alive) f.kill(killer, p);
    }
    server::Entity* commander = f.only(181).addM(2112, 12, 15);
    f.server.advance(600000);
    // The mark is set after the ten minutes, which keeps the announcement that the checks begin
    // out of the expected lines. The 5000 ms that follow cover the first check.
    const size_t m = f.mark();
    f.server.advance(5000);
    EXPECT_EQ(f.server.getWorldDataX(test::kHolderKey), c.holder);
    EXPECT_EQ(f.floats_since(m, 0), c.floats);
    if (c.holder != c.old_holder) {
      EXPECT_EQ(f.server.getWorldDataX(value_of(WorldProp::cross_server_guild)), c.holder);
      // During the siege the new holder lives in memory only: it is neither saved nor pushed to
      // the clients.
      EXPECT_FALSE(f.server.world_saved(test::kHolderKey));
      EXPECT_FALSE(f.server.world_synced(test::kHolderKey));
      EXPECT_EQ(commander->getProps(test::kGuildOf), c.holder);
    }
    // The walls keep the guild they were given.
    EXPECT_EQ(f.monsters(f.only(7), 500)[0]->getProps(test::kGuildOf), c.old_holder);
  }
}

// Kill rules: who struck, the victim's rebirth and the levels. Counted kills give the killer a
// kill and reset his courage; the victim's courage counts whoever struck.
TEST_F(SiegeScenes, KillCounting) {
  enum By { Player, Beast, Monster };
  struct Case {
    const char* name;
    int32_t victim_level;
    double reborn;
    int32_t killer_level;
    By by;
    bool counted;
  };
  // A victim without rebirth must have the level: 49 fails although the killer is only one level
  // above. The killer may be at most 9 levels higher, so 60 against 51 counts and 61 against 51
  // does not. Rebirth lifts both limits, as 90 against 30 shows. The beast and monster rows use
  // levels that would count for a player, so only the striker decides them.
  const Case cases[] = {
      {"level 49 without rebirth", 49, 0, 50, Player, false},
      {"reborn at level 30", 30, 1, 90, Player, true},
      {"51 by 60", 51, 0, 60, Player, true},
      {"51 by 61", 51, 0, 61, Player, false},
      {"a killer below the victim", 70, 0, 50, Player, true},
      {"the killer's beast", 60, 0, 60, Beast, false},
      {"a monster", 60, 0, 60, Monster, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SiegeWorld f;
    f.start_siege();
    const server::EventId gcz = f.eid("gcz");
    sim::SimEntity& killer = f.member(1, c.killer_level, 7);
    sim::SimEntity& victim = f.member(2, c.victim_level, 7);
    victim.setProps(value_of(EntityProp::attr_reborn), c.reborn);
    // X holds the kills and Y the courage. Both players start with courage above 0, so that a
    // reset (3 to 0), an untouched value (3) and an increase (2 to 3) can be told apart.
    killer.setEventDataY(gcz, 3);
    victim.setEventDataY(gcz, 2);
    sim::SimEntity& by = c.by == Player ? killer
                         : c.by == Beast ? f.beast_of(killer)
                                         : sim::sim_of(*f.only(7).addM(2111, 20, 21));
    f.kill(by, victim);
    EXPECT_EQ(killer.getEventDataX(gcz), c.counted ? 1 : 0);
    EXPECT_EQ(killer.getEventDataY(gcz), c.counted ? 0 : 3);
    if (c.counted) {
      EXPECT_EQ(killer.event_data().saved(gcz)->x, 1);
      EXPECT_EQ(killer.event_data().synced(gcz)->x, 1);
    }
    EXPECT_EQ(victim.getEventDataY(gcz), 3);
    EXPECT_EQ(victim.event_data().saved(gcz)->y, 3);
    // The victim's courage is saved without being pushed to his client, while the killer's new
    // kill count is both saved and pushed.
    EXPECT_FALSE(victim.event_data().synced(gcz));
  }
}

// Only a guild's master and vice master are announced, with the praise of their new kill count.
TEST_F(SiegeScenes, KillAnnouncementsPraiseMastersByTheirCount) {
  struct Case {
    std::optional<GuildProp> post;
    double before;
    const char* text;  // "" not announced
  };
  // The praise goes by the count after the kill, which is one more than the value here. Count 1
  // has its own text, 2 and 3 share one, 4 gets the next, 7 and 9 share one, and 10 and 31 get the
  // last. The post changes only the title in the line.
  const Case cases[] = {
      {GuildProp::post_master, 0, "甲公会会长p1击杀了p2,一刀毙命"},
      {GuildProp::post_master, 1, "甲公会会长p1击杀了p2,连战连捷"},
      {GuildProp::post_master, 2, "甲公会会长p1击杀了p2,连战连捷"},
      {GuildProp::post_master, 3, "甲公会会长p1击杀了p2,大杀四方"},
      {GuildProp::post_master, 6, "甲公会会长p1击杀了p2,人挡杀人"},
      {GuildProp::post_second_master, 8, "甲公会副会长p1击杀了p2,人挡杀人"},
      {GuildProp::post_master, 9, "甲公会会长p1击杀了p2,神档杀神"},
      {GuildProp::post_master, 30, "甲公会会长p1击杀了p2,神档杀神"},
      {std::nullopt, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    SiegeWorld f;
    f.start_siege();
    sim::SimEntity& killer = f.member(1, 60, 181, {20, 20}, c.post);
    sim::SimEntity& victim = f.member(2, 60, 181);
    killer.setEventDataX(f.eid("gcz"), c.before);
    // Far above the largest count reached here, 31, so no killer takes the lead and the praise is
    // the only line that can appear.
    f.server.setWorldDataY(value_of(WorldProp::prop_gcz_kill_most), 1000);  // no best-killer line
    const size_t m = f.mark();
    f.kill(killer, victim);
    EXPECT_EQ(f.floats_since(m, 0), *c.text ? Strings{c.text} : Strings{});
  }
}

TEST_F(SiegeScenes, TheBestKillerIsRecordedWhenHeLeads) {
  start_siege();
  const int32_t best = value_of(WorldProp::prop_gcz_kill_most);
  sim::SimEntity& first = member(1, 60, 7);
  sim::SimEntity& second = member(2, 60, 7);
  const size_t m = mark();
  kill(first, member(3, 60, 7));
  kill(second, member(3, 60, 7));
  // The second player draws level at one kill and gets no line: a tie does not take the lead from
  // whoever holds it.
  EXPECT_EQ(floats_since(m, 0), Strings{"p1在攻城战中目前杀敌数第一! 杀敌数为：1"});
  // X is the leader's global id and Y his kills. His name is stored as the string.
  EXPECT_EQ(record(WorldProp::prop_gcz_kill_most), (std::vector<double>{static_cast<double>(first.getGlobalID()), 1, 0}));
  EXPECT_EQ(server.world_saved(best)->str, "p1");
  EXPECT_FALSE(server.world_synced(best));
  // His second kill makes it 2 against 1, so now the record passes to him.
  kill(second, member(3, 60, 7));
  EXPECT_EQ(server.world_memory(best).x, second.getGlobalID());
  EXPECT_EQ(server.world_saved(best)->y, 2);
}

TEST_F(SiegeScenes, ChariotsByLevel) {
  // Pairs of level and the monster id expected. Levels 1 and 2 share one chariot, 3 and 4 the
  // other, and the levels just outside that range, 0 and 5, place nothing.
  const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {1, 1066}, {2, 1066}, {3, 1067}, {4, 1067}, {5, 0}};
  for (const auto& [level, chariot] : cases) {
    SCOPED_TRACE(level);
    SiegeWorld f;
    f.start_siege();
    sim::SimEntity& p = f.member(3, 40, 7);
    sim::SimEntity& guildless = f.member(0, 40, 7);
    f.server.add_chariot(f.only(7), p, level);
    f.server.add_chariot(f.only(7), guildless, level);
    const auto placed = f.monsters(f.only(7), chariot);
    ASSERT_EQ(placed.size(), chariot == 0 ? 0u : 2u);
    if (chariot == 0) {
      // The lookup above searched for id 0, which proves little by itself, so both real chariot
      // ids are checked as absent too.
      EXPECT_TRUE(f.monsters(f.only(7), 1066).empty());
      EXPECT_TRUE(f.monsters(f.only(7), 1067).empty());
      continue;
    }
    for (server::Entity* m : placed) {
      EXPECT_EQ(m->getPosition(), (server::Cell{321, 167}));
      EXPECT_EQ(m->getProps(kPk), kPkGuild);
      EXPECT_EQ(m->getProps(value_of(EntityProp::attr_m_center_x)), 288);
      EXPECT_EQ(m->getProps(value_of(EntityProp::attr_m_center_y)), 142);
      EXPECT_EQ(m->getProps(value_of(EntityProp::attr_mode)), value_of(EntityProp::emm_MarchingAggressive));
    }
    // The chariots come back in the order they were added. The first carries its owner's guild;
    // the guildless player's has no guild prop at all, not one set to 0.
    EXPECT_EQ(placed[0]->getProps(test::kGuildOf), 3);
    EXPECT_FALSE(sim::sim_of(*placed[1]).props().has(test::kGuildOf));
  }
}

// The siege city's holder-only portal, the secret passage and the city palace, by siege, level
// and guild (guild 1 holds the city; guild 0 is none).
TEST_F(SiegeScenes, SiegePortals) {
  // The city portal compares guilds, and a guildless player is refused even when there is no
  // holder and both ids are 0. The passage and the city palace ask for level 35 only during a
  // siege: at 34 a player is turned back then, but passes outside one. Their destination changes
  // as well, map 7 during a siege and map 3 otherwise. A refused player stays on the map he was
  // on.
  const test::PortalCase cases[] = {
      {"siege city, holder", 7, 1, true, 60, 1, 1, Error::Success, 181, {30, 52}},
      {"siege city, another guild", 7, 1, true, 60, 2, 1, Error::err_guild_NotCityMasterGuild, 7, {292, 146}},
      {"siege city, guildless, no holder", 7, 1, true, 60, 0, 0, Error::err_guild_NotCityMasterGuild, 7, {292, 146}},
      {"passage, 35 in a siege", 230, 1, true, 35, 0, 0, Error::Success, 7, {300, 150}},
      {"passage, 34 in a siege", 230, 1, true, 34, 0, 0, Error::NotEnoughLevel, 230, {30, 52}},
      {"passage, 34 outside one", 230, 1, false, 34, 0, 0, Error::Success, 3, {300, 150}},
      {"city palace, 35 in a siege", 180, 1, true, 35, 0, 0, Error::Success, 7, {318, 144}},
      {"city palace, 34 in a siege", 180, 1, true, 34, 0, 0, Error::NotEnoughLevel, 180, {30, 52}},
      {"city palace, 34 outside one", 180, 1, false, 34, 0, 0, Error::Success, 3, {318, 144}},
  };
  for (const test::PortalCase& c : cases) SiegeWorld().expect_portal(c);
}

}  // namespace
}  // namespace rpg
