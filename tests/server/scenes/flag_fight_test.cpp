// The guild flag fight on map 201, run by its world event on the stand-in with the shipped content.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/events/activity_gifts.h"
#include "server/scenes/pvp_fixture.h"

namespace rpg {
namespace {

using Strings = std::vector<std::string>;

struct FlagFight : test::PvpMaps {
  static constexpr server::Cell kFlag{55, 41};
  const server::PropId holder = value_of(SceneProp::hhzdz_defend_guild);
  const server::PropId holder_name = value_of(SceneProp::hhzdz_guild_name);
  const server::PropId guild_money = value_of(GuildProp::guild_money);
  server::Entity& flag() {
    auto flags = monsters(only(201), 500);
    EXPECT_EQ(flags.size(), 1u);
    return *flags.front();
  }
};

TEST_F(FlagFight, LastCaptorHoldsTenQuietMinutesAndWins) {
  sim::SimGuild& a = server.add_guild(7, "青龙");
  sim::SimGuild& b = server.add_guild(8, "白虎");
  start("hhzdz");
  sim::SimScene& s = only(201);
  const server::InstanceId id = s.getID();
  EXPECT_EQ(flag().getPosition(), kFlag);
  EXPECT_EQ(flag().getProps(value_of(EntityProp::attr_guild_id)), 0);
  // The barrier's 26 cells stand for the first 30 s.
  auto barrier_cells = [&](int32_t flags) {
    int n = 0;
    for (int32_t x = 40; x <= 52; ++x) n += (s.block_flags(x, x + 12) == flags) + (s.block_flags(x + 1, x + 11) == flags);
    return n;
  };
  EXPECT_EQ(barrier_cells(0x8000), 26);
  sim::SimEntity& pa = inside(201, {20, 70}, {.name = "甲"});
  sim::SimEntity& pb = inside(201, {21, 70}, {.name = "乙"});
  server.join_guild(pa, a);
  server.join_guild(pb, b);
  EXPECT_EQ(pa.props().synced(value_of(EntityProp::attr_pkmode)), value_of(EntityProp::pk_Guild));
  server.advance(29999);
  EXPECT_EQ(barrier_cells(0x8000), 26);
  const size_t m = mark();
  server.advance(1);
  EXPECT_EQ(barrier_cells(0), 26);
  EXPECT_EQ(floats_since(m, id), Strings{"战斗开始!"});

  // Guild A takes the flag at minute 3, guild B at minute 8: B holds, with a flag of its own.
  server.advance(150000);
  kill(pa, flag());
  EXPECT_EQ(s.getProps(holder), 7);
  EXPECT_EQ(s.getString(holder_name), "青龙");
  server.advance(300000);
  kill(pb, flag());
  EXPECT_EQ(s.getProps(holder), 8);
  EXPECT_EQ(flag().getProps(value_of(EntityProp::attr_guild_id)), 8);
  EXPECT_EQ(floats_since(m, id), (Strings{"战斗开始!", "青龙行会夺取了旗帜！", "白虎行会夺取了旗帜！"}));
  // Every death pushes the holder to everybody inside.
  const auto pushes = server.journal().of(sim::JournalEntry::Kind::Sync);
  int holder_pushes = 0;
  for (const auto& e : pushes)
    if (e.op == "Scene.syncProps" && e.target == id && e.data.at(0).as_number() == holder) ++holder_pushes;
  EXPECT_EQ(holder_pushes, 2);

  // A newcomer is told the holder and his name alone.
  sim::SimEntity& late = inside(201, {22, 70});
  bool told_id = false, told_name = false;
  for (const auto& e : server.journal().of(sim::JournalEntry::Kind::Sync)) {
    if (e.target != late.getID()) continue;
    told_id = told_id || (e.op == "syncSceneProps" && e.data.at(0).as_number() == holder && e.data.at(1).as_number() == 8);
    told_name = told_name || (e.op == "syncSceneString" && e.data.at(0).as_number() == holder_name);
  }
  EXPECT_TRUE(told_id && told_name);

  // Ten minutes after B's capture (minute 18) the hold runs out: the scene closes and pays B.
  server.advance(599999);
  ASSERT_TRUE(server.scene(id));
  const size_t close = mark();
  server.advance(1);
  EXPECT_FALSE(server.scene(id));
  EXPECT_EQ(floats_since(close, 0), (Strings{"白虎行会成为了本次行会争夺战的霸主！", "白虎行会成功守住了旗子！"}));
  EXPECT_EQ(b.getProps(guild_money), 1000000);
  EXPECT_EQ(b.props().synced(guild_money), 1000000);
  EXPECT_EQ(a.getProps(guild_money), 0);
  server.stop_event(eid("hhzdz"));
  EXPECT_EQ(floats_since(close, 0).size(), 2u);  // the stop finds no scene to close again
  server.simulate_restart();
  EXPECT_EQ(b.getProps(guild_money), 1000000);
}

TEST_F(FlagFight, CaptureWithoutGuildKeepsTheHolderAndRestartsTheHold) {
  sim::SimGuild& g = server.add_guild(7, "青龙");
  start("hhzdz");
  sim::SimScene& s = only(201);
  sim::SimEntity& member = inside(201, {20, 70});
  server.join_guild(member, g);
  sim::SimEntity& loner = inside(201, {21, 70});
  kill(member, flag());
  server.advance(300000);
  // A guildless player's blow and a pet's: new flags without guild, the holder stays, the hold restarts.
  kill(loner, flag());
  EXPECT_EQ(s.getProps(value_of(SceneProp::hhzdz_defend_guild)), 7);
  EXPECT_EQ(flag().getProps(value_of(EntityProp::attr_guild_id)), 0);
  server.advance(300000);
  sim::SimEntity& pet = member.put_pet_in_play(10000);
  kill(pet, flag());
  EXPECT_EQ(s.getProps(value_of(SceneProp::hhzdz_defend_guild)), 7);
  server.advance(599999);
  EXPECT_EQ(s.getProps(value_of(SceneProp::hhzdz_finish)), 0);
  // The event stops first: the close pays whoever holds the flag then.
  const size_t m = mark();
  server.stop_event(eid("hhzdz"));
  EXPECT_EQ(floats_since(m, 0), Strings{"青龙行会成为了本次行会争夺战的霸主！"});
  EXPECT_EQ(g.props().saved(value_of(GuildProp::guild_money)), 1000000);
}

TEST_F(FlagFight, HoldWithoutHolderKeepsTheFightOpenAndNoWinnerAtTheStop) {
  start("hhzdz");
  sim::SimScene& s = only(201);
  sim::SimEntity& loner = inside(201, {20, 70});
  kill(loner, flag());
  server.advance(600000);
  EXPECT_EQ(s.getProps(value_of(SceneProp::hhzdz_finish)), 1);
  ASSERT_TRUE(server.scene(s.getID()));
  const size_t m = mark();
  server.stop_event(eid("hhzdz"));
  EXPECT_EQ(floats_since(m, 0), Strings{"本次行会争夺战没有胜利者！"});
}

// The zone pays every 10 s by the level's hearth experience, dead players too; twice for the
// holder's members only.
TEST_F(FlagFight, ZonePayout) {
  sim::SimGuild& g = server.add_guild(7, "青龙");
  const double at40 = static_cast<double>(*design::fire_exp(layer.env(), 40));
  struct Case {
    const char* what;
    server::Cell cell;
    int32_t level;
    bool member;
    bool held;  // the guild holds the flag
    bool dead;
    double exp;
  };
  const Case cases[] = {
      {"member at the flag", {55, 41}, 40, true, true, false, 2 * at40},
      {"member at the zone's edge", {59, 45}, 40, true, true, false, 2 * at40},
      {"member one cell out", {60, 41}, 40, true, true, false, 0},
      {"member, nobody holds", {55, 41}, 40, true, false, false, at40},
      {"guildless, nobody holds", {51, 37}, 40, false, false, false, at40},
      {"guildless, a guild holds", {55, 41}, 40, false, true, false, at40},
      {"dead member in the zone", {55, 41}, 40, true, true, true, 2 * at40},
      {"level without a row", {55, 41}, 96, false, false, false, 100},
  };
  for (const Case& c : cases) {
    start("hhzdz");
    sim::SimScene& s = only(201);
    if (c.held) {
      sim::SimEntity& taker = inside(201, {20, 70});
      server.join_guild(taker, g);
      kill(taker, flag());
    }
    sim::SimEntity& p = inside(201, c.cell, {.level = c.level});
    if (c.member) server.join_guild(p, g);
    if (c.dead) kill(sim::sim_of(*s.addM(19, 10, 10)), p);
    const size_t logs = server.journal().of(sim::JournalEntry::Kind::Log).size();
    server.advance(10000);
    EXPECT_EQ(gained(p, "exp", Opcode::Op_Activity, eid("hhzdz")), c.exp) << c.what;
    const auto log = server.journal().of(sim::JournalEntry::Kind::Log);
    bool logged = false;
    for (size_t i = logs; i < log.size(); ++i) logged = logged || log[i].text == "invalid hhzdz exp lvl! lvl = 96";
    EXPECT_EQ(logged, c.level == 96) << c.what;
    server.stop_event(eid("hhzdz"));
  }
}

}  // namespace
}  // namespace rpg
