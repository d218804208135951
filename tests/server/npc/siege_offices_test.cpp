// The siege and city-master offices: the secret passage, the best killer's claim, the wall
// repair, the city master office, the honour temple and the guild largesse.
#include <gtest/gtest.h>

#include "server/npc/town_fixture.h"

namespace rpg::test {
namespace {

using Kind = sim::JournalEntry::Kind;

// Asks the siege and city-master pages for their entries after setting who holds the city, whether
// the siege event runs, and the asker's guild and post. The holder lives in world data and the
// counters and money in guild props, so members of one guild see each other's effects. Success is
// read from saved props, positions, items and the ledger, while refusals are often set one unit
// below a limit.
struct SiegeOffices : TownServices {};

TEST_F(SiegeOffices, SecretPassageTruthTable) {
  struct Case {
    bool siege;
    server::GuildId guild, holder;
    int32_t level;
    Error answer;
  };
  // Every row but the one that tests it meets the conditions checked earlier, which shows the
  // order: siege running, then not a defender, then level. Levels 39 and 40 pin the limit. The
  // last row lets a guildless player in, because guild 0 differs from holder 5.
  const Case cases[] = {
      {false, 7, 5, 60, Error::Gcz_Not_Begin},
      {true, 0, 0, 60, Error::Gcz_Not_Allow_Defend_in},  // nobody holds the city: a guildless player counts as defender
      {true, 5, 5, 60, Error::Gcz_Not_Allow_Defend_in},
      {true, 7, 5, 39, Error::NotEnoughLevel},
      {true, 7, 5, 40, Error::Success},
      {true, 0, 5, 40, Error::Success},
  };
  for (const Case& c : cases) {
    // All rows run on one server, so each sets the event and the holder afresh; otherwise the
    // previous row's siege would still be running.
    if (c.siege) run_event("gcz");
    else server.stop_event(eid("gcz"));
    hold_city(c.holder);
    // Guild 0 means no guild, so that player is made without joining one.
    sim::SimEntity& p = c.guild ? member(c.guild, 0, 230, c.level)
                                : player(230, c.level);
    EXPECT_EQ(menu(p, 152, 1), c.answer) << c.guild << "/" << c.holder << "/" << c.level;
    EXPECT_EQ(p.getScene()->getStaticID(), c.answer == Error::Success ? 181 : 230);
  }
  // The palace's rear guard leads into the passage and answers the move's code.
  sim::SimEntity& p = player(180);
  EXPECT_EQ(menu(p, 197, 2), Error::Success);
  EXPECT_EQ(p.getScene()->getStaticID(), 230);
}

TEST_F(SiegeOffices, BestKillerClaimIsRecordedOnce) {
  // The x of this world value holds the best killer's global id, and z turns to 1 once the claim
  // is made.
  const int32_t key = value_of(WorldProp::prop_gcz_kill_most);
  sim::SimEntity& best = player();
  sim::SimEntity& other = player();
  server.setWorldDataX(key, static_cast<double>(best.getGlobalID()));
  run_event("gcz");
  EXPECT_EQ(menu(best, 201, 1), Error::EventNotOver);
  server.stop_event(eid("gcz"));
  EXPECT_EQ(menu(other, 201, 1), Error::Gcz_Kill_Most_Not_You);
  // The bag is checked before the claim is recorded. In the other order a full bag would use up
  // the one claim.
  best.set_bag_cells(0);
  EXPECT_EQ(menu(best, 201, 1), Error::Item_BagisFull);
  EXPECT_EQ(server.getWorldDataZ(key), 0);
  best.set_bag_cells(80);
  const size_t changes = ledger();
  EXPECT_EQ(menu(best, 201, 1), Error::Success);
  EXPECT_EQ(server.world_saved(key)->z, 1);
  EXPECT_EQ(ledger(), changes);  // no item yet
  EXPECT_EQ(menu(best, 201, 1), Error::AlreadyGet);
  EXPECT_EQ(menu(best, 201, 2), Error::NotImplemented);
}

TEST_F(SiegeOffices, WallRepair) {
  hold_city(5);
  sim::SimEntity& outsider = member(7, kMaster);
  sim::SimEntity& anyone = member(5, 0);  // any post may repair
  EXPECT_EQ(menu(player(), 176, 1), Error::err_guild_noguild);
  EXPECT_EQ(menu(outsider, 176, 1), Error::err_guild_NotCityMasterGuild);
  anyone.set_gold(500);
  EXPECT_EQ(menu(anyone, 176, 1), Error::InvalidScene);  // no siege city scene

  sim::SimScene& city = server.open_map(7);
  auto wall = [&](double x) -> sim::SimEntity& { return *static_cast<sim::SimEntity*>(city.addM(500, x, 10)); };
  sim::SimEntity& full = wall(10);
  // With no damaged wall there is nothing to repair, and the gold stays untouched.
  EXPECT_EQ(menu(anyone, 176, 1), Error::PlayerStateGood);
  EXPECT_EQ(anyone.getGold(), 500);

  const double max = full.getCombatSys()->getMaxHP();
  sim::SimEntity& a = wall(12);
  sim::SimEntity& b = wall(14);
  sim::SimEntity& c = wall(16);
  // A repair adds 0.3 of the maximum and stops at the maximum: a goes from 0.5 to 0.8, while b, at
  // 0.9, would reach 1.2 and ends at 1.0.
  a.getCombatSys()->updateHP(-0.5 * max);
  b.getCombatSys()->updateHP(-0.1 * max);
  c.getCombatSys()->updateHP(-max);  // a fallen wall is not raised
  anyone.set_gold(99);
  EXPECT_EQ(menu(anyone, 176, 1), Error::NotEnoughGold);
  EXPECT_EQ(a.getCombatSys()->getHP(), 0.5 * max);
  anyone.set_gold(100);
  EXPECT_EQ(menu(anyone, 176, 1), Error::Success);
  // One charge of 100 covers the whole round, although both a and b were mended.
  EXPECT_EQ(anyone.getGold(), 0);
  EXPECT_EQ(a.getCombatSys()->getHP(), 0.8 * max);
  EXPECT_EQ(b.getCombatSys()->getHP(), max);
  EXPECT_EQ(full.getCombatSys()->getHP(), max);
  EXPECT_EQ(server.journal().ledger().back().reason, value_of(Opcode::gcz_repairewall));
}

TEST_F(SiegeOffices, TaxAndOutfit) {
  // While nobody holds the city, a guildless player is no holder (0 is no guild).
  EXPECT_EQ(menu(player(), 174, 2), Error::err_guild_noguild);
  hold_city(5);
  sim::SimEntity& second = member(5, kSecond);
  sim::SimGuild& g = guild(5);
  set_gprop(g, GuildProp::guild_money, 10);
  // This code reports success in spite of its err_ prefix: the guild's money rises by 1500000,
  // from 10 to 1500010. A repeat answers AlreadyUsed and adds nothing.
  EXPECT_EQ(menu(second, 174, 2), Error::err_guild_money_increased);
  EXPECT_EQ(gprop(g, GuildProp::guild_money), 1500010);
  EXPECT_EQ(g.props().saved(value_of(GuildProp::guild_money)), 1500010);
  EXPECT_EQ(menu(second, 174, 2), Error::AlreadyUsed);
  EXPECT_EQ(gprop(g, GuildProp::guild_money), 1500010);

  // The second master may collect the tax but not the outfit, which needs the master's post.
  EXPECT_EQ(menu(second, 174, 3), Error::err_guild_NotMaster);
  sim::SimEntity& master = member(5, kMaster);
  master.set_gender(2);
  // A full bag must leave daily_suite at 0, so that the master can still claim after making room.
  master.set_bag_cells(0);
  EXPECT_EQ(menu(master, 174, 3), Error::Item_BagisFull);
  EXPECT_EQ(gprop(g, GuildProp::daily_suite), 0);
  master.set_bag_cells(80);
  EXPECT_EQ(menu(master, 174, 3), Error::Success);
  EXPECT_TRUE(master.hasItem(81189, 1));
  EXPECT_TRUE(master.bag_items().front()->bound());
  EXPECT_EQ(g.props().saved(value_of(GuildProp::daily_suite)), 1);
  EXPECT_EQ(menu(master, 174, 3), Error::AlreadyUsed);
}

TEST_F(SiegeOffices, HonourTempleOpenings) {
  hold_city(5);
  sim::SimGuild& g = guild(5);
  sim::SimEntity& master = member(5, kMaster);
  sim::SimEntity& plain = member(5, 0);
  EXPECT_EQ(menu(plain, 1741, 1), Error::err_guild_NotMaster);
  EXPECT_EQ(menu(plain, 1741, 2), Error::EventInactive);  // no temple yet
  run_event("gcz");
  // A running siege closes the temple to the master too.
  EXPECT_EQ(menu(master, 1741, 1), Error::EventInactive);
  server.stop_event(eid("gcz"));

  EXPECT_EQ(menu(master, 1741, 1), Error::Success);  // the first opening is free
  EXPECT_EQ(master.getScene()->getStaticID(), 310);
  // The free opening is counted as well, and that count is what makes the next one cost money.
  EXPECT_EQ(g.props().saved(value_of(GuildProp::rysd_open_count)), 1);
  EXPECT_EQ(server.journal().of(Kind::Float).back().text, "荣誉神殿已经开启, 请兄弟们速速前往!");
  // While the temple stands, opening only moves in: no cost, no count.
  sim::SimEntity& second = member(5, kSecond);
  EXPECT_EQ(menu(second, 1741, 1), Error::Success);
  EXPECT_EQ(gprop(g, GuildProp::rysd_open_count), 1);
  EXPECT_EQ(menu(plain, 1741, 2), Error::Success);
  EXPECT_EQ(plain.getScene()->getStaticID(), 310);

  // Closing the instance makes the next request a real opening. With the temple standing, the
  // master would just be moved in.
  server.gdScnMgr().getSceneBySid(310)->close();
  // One short of the price of 1000000: no scene may be made and the count must stay at 1.
  set_gprop(g, GuildProp::guild_money, 999999);
  EXPECT_EQ(menu(master, 1741, 1), Error::err_guild_notenoughgold);
  EXPECT_EQ(server.gdScnMgr().getSceneBySid(310), nullptr);
  EXPECT_EQ(gprop(g, GuildProp::rysd_open_count), 1);
  set_gprop(g, GuildProp::guild_money, 1000000);
  EXPECT_EQ(menu(master, 1741, 1), Error::Success);
  EXPECT_EQ(gprop(g, GuildProp::guild_money), 0);
  EXPECT_EQ(g.props().saved(value_of(GuildProp::rysd_open_count)), 2);
  server.gdScnMgr().getSceneBySid(310)->close();
  // The guild's money is 0 by now, yet the answer is about the number of openings, so the limit of
  // two is checked before the price.
  EXPECT_EQ(menu(master, 1741, 1), Error::TooManyTimes);
  EXPECT_EQ(menu(member(7, kMaster), 1741, 2), Error::err_guild_NotCityMasterGuild);
}

TEST_F(SiegeOffices, TempleThatCannotBeMadeCostsNothing) {
  hold_city(5);
  sim::SimGuild& g = guild(5);
  // A count of 1 makes this a paid opening, and the guild has exactly the price, so a charge taken
  // before the scene exists would show up.
  set_gprop(g, GuildProp::rysd_open_count, 1);
  set_gprop(g, GuildProp::guild_money, 1000000);
  sim::SimEntity& master = member(5, kMaster);
  layer.env().table("gdMaps")->set(Value(310), Value());  // the host can make no temple scene
  EXPECT_EQ(menu(master, 1741, 1), Error::InvalidScene);
  EXPECT_EQ(gprop(g, GuildProp::guild_money), 1000000);
  EXPECT_EQ(gprop(g, GuildProp::rysd_open_count), 1);
  // The announcement waits for the scene as well.
  EXPECT_EQ(of(Kind::Float), 0u);
}

TEST_F(SiegeOffices, LargesseForMembersPresent) {
  sim::SimGuild& g = guild(9, "白虎");
  sim::SimEntity& leader = member(9, kSecond, 2);  // any guild's leaders may buy it
  sim::SimEntity& near = member(9, 0, 2);
  sim::SimEntity& full = member(9, 0, 2);
  full.set_bag_cells(0);  // no bag check for the members: he gets nothing
  sim::SimEntity& away = member(9, 0, 3);
  sim::SimEntity& stranger = member(4, 0, 2);
  EXPECT_EQ(menu(near, 1742, 1), Error::err_guild_NotMaster);
  set_gprop(g, GuildProp::guild_money, 999999);
  EXPECT_EQ(menu(leader, 1742, 1), Error::err_guild_notenoughgold);
  EXPECT_FALSE(leader.hasItem(30275, 1));
  set_gprop(g, GuildProp::guild_money, 1000000);
  EXPECT_EQ(menu(leader, 1742, 1), Error::Success);
  EXPECT_EQ(gprop(g, GuildProp::guild_money), 0);
  EXPECT_EQ(g.props().saved(value_of(GuildProp::guild_money)), 0);
  // The buyer is served like any other member on the map, and the item arrives bound.
  for (sim::SimEntity* p : {&leader, &near}) {
    EXPECT_TRUE(p->hasItem(30275, 1));
    EXPECT_TRUE(p->bag_items().front()->bound());
  }
  // Each of the three misses one condition: room in the bag, being on the leader's map 2, or
  // belonging to guild 9.
  for (sim::SimEntity* p : {&full, &away, &stranger}) EXPECT_FALSE(p->hasItem(30275, 1));
  EXPECT_EQ(server.journal().ledger().back().reason, value_of(Opcode::fcdjf));
  EXPECT_EQ(menu(leader, 1742, 3), Error::err_guild_notenoughgold);
}

}  // namespace
}  // namespace rpg::test
