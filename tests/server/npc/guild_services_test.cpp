// The worship services, the weekly gold, the guild escort, the flag fight entrance and the guild
// instance.
#include <gtest/gtest.h>

#include "server/npc/town_fixture.h"

namespace rpg::test {
namespace {

using Kind = sim::JournalEntry::Kind;

// Drives town NPC menu entries and checks the code each call returns, then the gold, ledger lines,
// journal texts and world or guild values it left behind. The city tests first give guild 5 the
// city, then try members of different guilds and posts on the same pages. worship() fills the X
// and Y halves of one world value, which decides whether the worship rewards are due. The cases of
// a test share one server, so a flag set by one case stays for the next until the test clears it.
struct GuildServices : TownServices {
  void worship(double w, double c) {
    server.setWorldDataX(value_of(WorldProp::mobai_bishi_count), w);
    server.setWorldDataY(value_of(WorldProp::mobai_bishi_count), c);
  }
  double world_x(WorldProp k) { return server.getWorldDataX(value_of(k)); }
};

TEST_F(GuildServices, WorshipOfficerTest) {
  hold_city(5);
  struct Case {
    server::GuildId guild;
    int32_t post;
    int32_t page;
    Error answer;
  };
  const Case cases[] = {
      {0, kMaster, 1432, Error::err_guild_noguild},     {5, 0, 1432, Error::err_guild_NotMaster},
      {7, kMaster, 1432, Error::err_guild_NotCityMasterGuild}, {5, kSecond, 1432, Error::Success},
      {5, kSecond, 1433, Error::err_guild_NotMaster},   {5, kSecond, 1434, Error::Success},
      {7, 0, 1434, Error::err_guild_NotMaster},
  };
  // 600 is enough for page 1432 to succeed, so only the guild and the post decide the answers in
  // the table. Page 1433 wants the master himself, while 1432 and 1434 also take the second
  // master.
  worship(600, 0);
  for (const Case& c : cases) {
    sim::SimEntity& p = c.guild ? member(c.guild, c.post) : player();
    // The guildless row still carries the master's post, so its err_guild_noguild comes from the
    // missing guild and not from a missing post.
    if (!c.guild) p.setProps(value_of(EntityProp::attr_guild_post), c.post);
    // Entry 1 of page 1434 costs 100 gold, so its successful row needs this balance.
    p.set_gold(100);
    EXPECT_EQ(menu(p, c.page, 1), c.answer) << c.guild << "/" << c.post << "/" << c.page;
  }
}

TEST_F(GuildServices, GuildStateOncePerLevel) {
  hold_city(5);
  sim::SimEntity& master = member(5, kMaster);
  // Same guild but on map 2: the state has to reach members who are not standing near the officer.
  sim::SimEntity& elsewhere = member(5, 0, 2);
  sim::SimEntity& stranger = member(7, 0);
  worship(120, 30);
  EXPECT_EQ(menu(master, 1432, 1), Error::NotEnoughCondition);
  worship(250, 100);
  EXPECT_EQ(menu(master, 1432, 1), Error::Success);
  for (sim::SimEntity* p : {&master, &elsewhere}) EXPECT_TRUE(p->has_gene(40102));
  EXPECT_FALSE(stranger.has_gene(40102));
  // Reads the saved copy, not just the live value. The stored 2 is the level that was granted,
  // matching gene 40102.
  EXPECT_EQ(server.world_saved(value_of(WorldProp::mobai_guild_buff))->x, 2);
  // 260 still counts as level 2, which was already granted, so the call is refused. 300 reaches
  // level 3 and may be granted again, as gene 40103.
  worship(260, 100);
  EXPECT_EQ(menu(master, 1432, 1), Error::AlreadyUsed);
  worship(300, 100);
  EXPECT_EQ(menu(master, 1432, 1), Error::Success);
  EXPECT_TRUE(elsewhere.has_gene(40103));
  EXPECT_EQ(world_x(WorldProp::mobai_guild_buff), 3);
}

TEST_F(GuildServices, MasterRewardIsCappedIn64Bits) {
  hold_city(5);
  struct Case {
    int32_t level;
    double w, c;
    double exp;
  };
  // Level 60 stays under the cap of 200000000 and gets its computed 194914000, while level 70 is
  // cut to the cap. The count 9e15 is far beyond 32 bits but still exact in a double, so even a
  // level 1 master must end at the cap and not at a wrapped number.
  for (const Case c : {Case{60, 300, 0, 194914000}, Case{70, 300, 0, 200000000}, Case{1, 9e15, 0, 200000000}}) {
    // A paid reward leaves this flag at 1. Without the reset the second and third case would get
    // AlreadyUsed although each uses a new master.
    server.setWorldDataX(value_of(WorldProp::mobai_guild_master_reward), 0);
    sim::SimEntity& master = member(5, kMaster, 3, c.level);
    worship(c.w, c.c);
    EXPECT_EQ(menu(master, 1433, 1), Error::Success) << c.level;
    const sim::LedgerEntry& e = server.journal().ledger().back();
    EXPECT_EQ(e.what, "exp");
    EXPECT_EQ(e.delta, c.exp) << c.level;
    EXPECT_EQ(e.reason, value_of(Opcode::mobaiczreward));
    EXPECT_EQ(menu(master, 1433, 1), Error::AlreadyUsed);
  }
  EXPECT_EQ(server.world_saved(value_of(WorldProp::mobai_guild_master_reward))->x, 1);
  // The flag is cleared once more so that the refusal below comes from the worship count. With X
  // at 299, one short of the 300 that was paid above, a Y of 100 does not make up the difference.
  server.setWorldDataX(value_of(WorldProp::mobai_guild_master_reward), 0);
  worship(299, 100);
  EXPECT_EQ(menu(member(5, kMaster), 1433, 1), Error::NotEnoughCondition);
}

TEST_F(GuildServices, BountyPoolGrowsByTwiceTheGold) {
  hold_city(5);
  sim::SimEntity& second = member(5, kSecond);
  // Entry 1 costs 100 and entry 2 costs 200. From 299 the first leaves 199, one short for the
  // second. After the balance is set to 200 the second succeeds and leaves 0. In all 300 gold was
  // paid, so the pool stands at 600, and the refused try added nothing.
  second.set_gold(299);
  EXPECT_EQ(menu(second, 1434, 1), Error::Success);
  EXPECT_EQ(menu(second, 1434, 2), Error::NotEnoughGold);
  second.set_gold(200);
  EXPECT_EQ(menu(second, 1434, 2), Error::Success);
  EXPECT_EQ(server.world_saved(value_of(WorldProp::mobai_money_count))->x, 600);
  EXPECT_EQ(second.getGold(), 0);
  EXPECT_EQ(server.journal().ledger().back().reason, value_of(Opcode::mobaixuanshang));
}

TEST_F(GuildServices, WeeklyGoldOnFridayEvening) {
  hold_city(5);
  sim::SimEntity& master = member(5, kMaster);
  EXPECT_EQ(menu(member(5, kSecond), 174, 5), Error::err_guild_NotMaster);
  struct Case {
    int32_t day, hour, minute, second;  // January 2027: the 7th is a Thursday, the 8th a Friday
    Error answer;
  };
  // The rows sit on both edges of the window: 22:00:59 is too early, 22:01:00 and 22:59:59 are
  // paid, 23:00:00 is too late. Thursday at 22:30 fails on the day alone.
  const Case cases[] = {
      {7, 22, 30, 0, Error::err_guild_on_22_on_friday}, {8, 22, 0, 59, Error::err_guild_on_22_on_friday},
      {8, 22, 1, 0, Error::Success},                    {8, 22, 59, 59, Error::Success},
      {8, 23, 0, 0, Error::err_guild_on_22_on_friday},
  };
  const int32_t flag = value_of(WorldProp::city_master_get_gold);
  for (const Case& c : cases) {
    // Clears the claim made by an earlier row, so that each answer depends on the clock only.
    server.setWorldDataX(flag, 0);
    server.set_local_time(2027, 1, c.day, c.hour, c.minute, c.second);
    const int64_t gold = master.getGold();
    EXPECT_EQ(menu(master, 174, 6), c.answer) << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
    EXPECT_EQ(master.getGold(), gold + (c.answer == Error::Success ? 1000 : 0));
  }
  server.setWorldDataX(flag, 0);
  // The following Friday, at the first second of the window. Entry 5 pays here as entry 6 did in
  // the loop, and the flag it saves makes the repeated call answer AlreadyGet.
  server.set_local_time(2027, 1, 15, 22, 1, 0);
  EXPECT_EQ(menu(master, 174, 5), Error::Success);
  EXPECT_EQ(server.world_saved(flag)->x, 1);
  EXPECT_EQ(server.journal().of(Kind::Float).back().text, "青龙会的城主领取1000元宝曼戈城奖励,青龙会笑傲曼戈城");
  EXPECT_EQ(server.journal().ledger().back().reason, value_of(Opcode::gcz_week_gold));
  EXPECT_EQ(menu(master, 174, 5), Error::AlreadyGet);
}

TEST_F(GuildServices, GuildEscortPassesTheHostsCodes) {
  sim::SimEntity& p = member(5, 0);
  // The host's answer is set in advance, so the test can tell that the menu hands back that very
  // code, whether refusal or success.
  server.controls().set_service_answer("Event.HangHuiMeiNvHuSongStart", Error::TooManyTimes);
  EXPECT_EQ(menu(p, 1771, 1), Error::TooManyTimes);
  server.controls().set_service_answer("Event.HangHuiMeiNvHuSongStart", Error::Success);
  EXPECT_EQ(menu(p, 1771, 2), Error::Success);
  const auto calls = server.journal().of(Kind::Service);
  EXPECT_EQ(calls.back().data.front(), Value(1));  // entry 2 starts with the flag set
  server.controls().set_service_answer("Event.HangHuiMeiNvHuSongEnd", Error::NotEnoughCondition);
  EXPECT_EQ(menu(p, 181, 1), Error::NotEnoughCondition);
}

TEST_F(GuildServices, FlagFightEntrance) {
  sim::SimEntity& defender = member(5, 0);
  sim::SimEntity& attacker = member(7, 0);
  // Level 39 is refused while the event is not even running, so the level is tested before the
  // event.
  EXPECT_EQ(menu(member(5, 0, 3, 39), 136, 1), Error::NotEnoughLevel);
  EXPECT_EQ(menu(defender, 136, 1), Error::EventInactive);
  run_event("hhzdz");
  EXPECT_EQ(menu(defender, 136, 1), Error::EventInactive);  // no battle scene: it ended
  // With the battle map open the entrance gets past the event test, and the missing guild becomes
  // the reason for refusal.
  sim::SimScene& field = server.open_map(201);
  EXPECT_EQ(menu(player(), 136, 1), Error::err_guild_noguild);
  // Once the fight is marked finished with guild 5 as defender, only that guild gets in: guild 7
  // stays on map 3. Setting the mark back to 0 below lets guild 7 enter as well.
  field.setProps(value_of(SceneProp::hhzdz_finish), 1);
  field.setProps(value_of(SceneProp::hhzdz_defend_guild), 5);
  EXPECT_EQ(menu(attacker, 136, 1), Error::EntranceClosed);
  EXPECT_EQ(attacker.getScene()->getStaticID(), 3);
  EXPECT_EQ(menu(defender, 136, 1), Error::Success);
  EXPECT_EQ(defender.getScene()->getStaticID(), 201);
  field.setProps(value_of(SceneProp::hhzdz_finish), 0);
  EXPECT_EQ(menu(attacker, 136, 1), Error::Success);
}

TEST_F(GuildServices, GuildInstanceOpenings) {
  sim::SimGuild& g = guild(5);
  set_gprop(g, GuildProp::guild_money, 100000000);
  sim::SimEntity& master = member(5, kMaster);
  sim::SimEntity& plain = member(5, 0);
  EXPECT_EQ(menu(plain, 1362, 1), Error::err_guild_NotMaster);
  EXPECT_EQ(menu(plain, 1362, 2), Error::EventInactive);

  double money = 100000000;
  for (int opening = 1; opening <= 6; ++opening) {
    EXPECT_EQ(menu(master, 1362, 1), Error::Success) << opening;
    // The nth opening costs n times 500000: the first 500000, the sixth 3000000, together
    // 10500000. That leaves 89500000, so the seventh is refused for its number and not for lack of
    // money.
    money -= opening * 500000;
    EXPECT_EQ(gprop(g, GuildProp::guild_money), money) << opening;
    EXPECT_EQ(g.props().saved(value_of(GuildProp::lyt_open_count)), opening);
    sim::SimScene& inst = *static_cast<sim::SimScene*>(master.getScene());
    EXPECT_EQ(inst.getStaticID(), 1022);
    EXPECT_EQ(inst.getProps(value_of(SceneProp::ownerguildid)), 5);
    EXPECT_EQ(g.props().saved(value_of(GuildProp::lyt_instance_id)), inst.getID());
    if (opening == 1) {
      EXPECT_EQ(server.journal().of(Kind::Float).back().text, "巨石堡垒已经开启, 请行会的兄弟们速速前往!");
      // While it runs, the members join it and opening again costs nothing.
      EXPECT_EQ(menu(plain, 1362, 2), Error::Success);
      EXPECT_EQ(plain.getScene(), &inst);
      EXPECT_EQ(menu(master, 1362, 1), Error::Success);
      EXPECT_EQ(gprop(g, GuildProp::guild_money), money);
    }
    // Closing the instance makes the next round open a new one. While it is still running, the
    // master would merely rejoin it without a charge and the count would not move.
    inst.close();
  }
  EXPECT_EQ(menu(master, 1362, 1), Error::TooManyTimes);  // the seventh
  // A stale id: cleared on entering, and the next opening is a new one.
  EXPECT_EQ(menu(plain, 1362, 2), Error::EventInactive);
  EXPECT_EQ(g.props().saved(value_of(GuildProp::lyt_instance_id)), 0);
}

TEST_F(GuildServices, GuildInstanceRefusedMoveOrAnotherGuildsChargesNothing) {
  sim::SimGuild& g = guild(5);
  // One short of the first opening's 500000.
  set_gprop(g, GuildProp::guild_money, 499999);
  sim::SimEntity& master = member(5, kSecond);
  EXPECT_EQ(menu(master, 1362, 1), Error::err_guild_notenoughgold);
  set_gprop(g, GuildProp::guild_money, 500000);
  // The instance is loaded but refuses arrivals, so the master's move fails after the money test
  // has passed. Money, count and instance id must then stay as they were.
  layer.hooks().gdMapExtension.add(1022).onLoad = [](server::Scene& s) -> server::HookResult {
    s.setProps(value_of(SceneProp::prop_scene_enter_disable), 1);
    return Error::Success;
  };
  EXPECT_EQ(menu(master, 1362, 1), Error::Scene_Not_Allow);
  EXPECT_EQ(gprop(g, GuildProp::guild_money), 500000);
  EXPECT_EQ(gprop(g, GuildProp::lyt_open_count), 0);
  EXPECT_EQ(gprop(g, GuildProp::lyt_instance_id), 0);
  // Takes the refusing hook off again, since the openings below use the same map 1022.
  layer.hooks().gdMapExtension.erase(1022);

  // An id naming another guild's instance does not lead into it.
  sim::SimEntity& other = member(8, kMaster);
  set_gprop(guild(8), GuildProp::guild_money, 500000);
  ASSERT_EQ(menu(other, 1362, 1), Error::Success);
  // Guild 5 now points at a running instance that belongs to guild 8. Entering has to compare the
  // owner, not just find a live instance under that id.
  set_gprop(g, GuildProp::lyt_instance_id, static_cast<double>(other.getScene()->getID()));
  sim::SimEntity& plain = member(5, 0);
  EXPECT_EQ(menu(plain, 1362, 2), Error::EventInactive);
  EXPECT_EQ(plain.getScene()->getStaticID(), 3);
  EXPECT_EQ(menu(master, 1362, 1), Error::Success);
  EXPECT_NE(master.getScene(), other.getScene());
  // The price was again that of a first opening, 500000, so the refused try above was not counted.
  // As a second opening it would have cost 1000000.
  EXPECT_EQ(gprop(g, GuildProp::guild_money), 0);
}

}  // namespace
}  // namespace rpg::test
