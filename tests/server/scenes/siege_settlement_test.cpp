// The siege's settlement when the siege palace closes, and one Saturday siege of two guilds from
// its start to the winner's way into the city palace, on the stand-in with the shipped content.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "server/scenes/siege_support.h"

namespace rpg {
namespace {

using Strings = std::vector<std::string>;
using test::SiegeDay;
using test::SiegeWorld;
using Values = std::vector<Value>;
constexpr int32_t kFourDays = value_of(WorldProp::city_own4days_reward);
constexpr int32_t kCross = value_of(WorldProp::cross_server_guild);

struct Settlement : SiegeWorld {
  // The day, the kind of server and the guilds.
  void prepare(SiegeDay day, bool cross) {
    on(day);
    server.controls().set_cross_server(cross);
    guilds();
  }
  // Guilds 1 "甲", 2 "乙" and 3 "丙", each with a master.
  void guilds() {
    for (server::GuildId g : {1, 2, 3}) {
      sim::SimEntity& m = member(g, 60, 3, {80, 75}, GuildProp::post_master);
      server.name_master(guild(g), m);
      masters.push_back(&m);
    }
  }
  std::vector<const char*> service_ops(size_t from) const {
    std::vector<const char*> out;
    const auto& all = server.journal().entries();
    for (size_t i = from; i < all.size(); ++i) out.push_back(all[i].op.c_str());
    return out;
  }
  std::vector<sim::SimEntity*> masters;
};

// The settlement's branches: the holder at the start P, the streak before, the holder at the
// close H (0: none), and what the records and announcements say afterwards.
TEST_F(Settlement, Branches) {
  struct Case {
    const char* name;
    SiegeDay day;
    bool cross;
    double start_holder, streak, holder;
    bool disbanded;
    double flag_x, flag_z;  // the four-day flag before
    std::vector<double> city;  // X, Y, Z of city_master_guild afterwards
    Strings floats;
    std::vector<double> flag;  // X, Y, Z of the four-day record afterwards
  };
  const Case cases[] = {
      {"a defence", test::Saturday, false, 1, 2, 1, false, 0, 0, {1, 1, 3}, {"甲行会获得了本次攻城战的胜利！"}, {0, 0, 0}},
      {"a new winner", test::Saturday, false, 2, 5, 1, false, 0, 0, {1, 2, 1}, {"甲行会获得了本次攻城战的胜利！"}, {0, 0, 0}},
      {"the fourth win", test::Saturday, false, 1, 3, 1, false, 0, 0, {1, 1, 4},
       {"甲行会获得了本次攻城战的胜利！", "甲行会连续4天守住了曼戈城！"}, {1, 0, 1}},
      {"the fifth win", test::Friday, false, 2, 4, 2, false, 1, 9, {2, 2, 5},
       {"乙行会获得了本次攻城战的胜利！", "乙行会连续5天守住了曼戈城！"}, {1, 0, 9}},
      {"no winner", test::Saturday, false, 2, 3, 0, false, 0, 0, {0, 2, 3}, {"最终没有行会占领曼戈城主府，曼戈城被收回"}, {0, 0, 0}},
      {"the holder disbanded", test::Saturday, false, 2, 3, 1, true, 0, 0, {1, 2, 3},
       {"最终没有行会占领曼戈城主府，曼戈城被收回"}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settlement f;
    f.prepare(c.day, c.cross);
    f.server.setWorldDataX(test::kHolderKey, c.start_holder);
    f.server.setWorldDataZ(test::kHolderKey, c.streak);
    f.server.setWorldDataX(kFourDays, c.flag_x);
    f.server.setWorldDataZ(kFourDays, c.flag_z);
    for (WorldProp key : {WorldProp::prop_gcz_job_deputy, WorldProp::city_master_get_gold, WorldProp::mobai_bishi_count})
      f.server.setWorldDataX(value_of(key), 1);
    f.start_siege();
    f.guild(3).setProps(test::kApply, 0);
    f.guild(3).saveProps(test::kApply);
    f.server.setWorldDataX(test::kHolderKey, c.holder);
    if (c.disbanded) f.server.disband_guild(f.guild(1));
    const bool won = c.holder != 0 && !c.disbanded;
    const server::GuildId winner = won ? static_cast<server::GuildId>(c.holder) : 0;
    const size_t m = f.mark();
    f.stop_siege();
    EXPECT_EQ(f.floats_since(m, 0), c.floats);
    EXPECT_EQ(f.record(WorldProp::city_master_guild), c.city);
    EXPECT_EQ(f.server.world_saved(test::kHolderKey).has_value(), won);
    EXPECT_EQ(f.record(WorldProp::city_own4days_reward), c.flag);
    const std::string name = won ? f.guild(winner).getGuildName() : "";
    const std::string master = won ? f.masters[winner - 1]->getName() : "";
    ASSERT_FALSE(f.server.siege_records().empty());
    EXPECT_EQ(f.server.siege_records().back(), (Values{Value(winner), Value(c.start_holder), Value(name), Value(master)}));
    for (WorldProp key : {WorldProp::prop_gcz_job_deputy, WorldProp::city_master_get_gold, WorldProp::mobai_bishi_count})
      EXPECT_EQ(f.server.getWorldDataX(value_of(key)), won ? 0 : 1) << value_of(key);
    // Only the winner takes part in the next siege without applying again.
    for (server::GuildId g : {1, 2, 3}) {
      if (c.disbanded && g == 1) continue;
      EXPECT_EQ(f.guild(g).getProps(test::kApply), g == winner ? 1 : 0) << g;
      EXPECT_EQ(f.guild(g).props().saved(test::kApply).value_or(0), g == winner ? 1 : 0) << g;
    }
    if (won) {
      const sim::SimEntity& boss = *f.masters[winner - 1];
      const auto player = f.server.world_saved(value_of(WorldProp::city_master_player));
      ASSERT_TRUE(player);
      EXPECT_EQ((std::vector<double>{player->x, player->y, player->z}),
                (std::vector<double>{static_cast<double>(boss.getGlobalID()), 1, 1}));
      EXPECT_EQ(player->str, boss.getName());
      EXPECT_EQ(f.server.world_saved(value_of(WorldProp::prop_gcz_job_master))->x, boss.getGlobalID());
      EXPECT_EQ(f.server.getWorldDataX(kCross), winner);
      EXPECT_FALSE(f.server.world_saved(kCross));
    }
  }
}

// A winner that had not applied (Friday after four days won: the start applies nobody) is
// applied and registered with the server.
TEST_F(Settlement, AWinnerWithoutApplicationIsRegistered) {
  on(test::Friday);
  server.setWorldDataX(kFourDays, 1);
  guilds();
  start_siege();
  server.setWorldDataX(test::kHolderKey, 2);
  const size_t from = server.journal().entries().size();
  stop_siege();
  EXPECT_EQ(guild(2).props().synced(test::kApply), 1);
  const auto ops = service_ops(from);
  EXPECT_EQ(std::count_if(ops.begin(), ops.end(), [](const char* op) { return std::string(op) == "setGCZApply"; }), 1);
  EXPECT_EQ(server.journal().of(sim::JournalEntry::Kind::Service).back().data, (Values{Value(2)}));
}

TEST_F(Settlement, CrossServerResultsAndTheWednesdayGuild) {
  struct Case {
    const char* name;
    bool cross;
    SiegeDay day;
    bool recorded;  // recordCrossGCZResult
    bool saved;     // cross_server_guild saved
  };
  const Case cases[] = {{"normal Wednesday", false, test::Wednesday, false, true},
                        {"normal Saturday", false, test::Saturday, false, false},
                        {"cross server Thursday", true, test::Thursday, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settlement f;
    f.prepare(c.day, c.cross);
    f.start_siege();
    f.server.setWorldDataX(test::kHolderKey, 3);
    f.stop_siege();
    const auto calls = f.server.journal().of(sim::JournalEntry::Kind::Service);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const auto& e) { return e.op == "recordCrossGCZResult"; }),
              c.recorded ? 1 : 0);
    EXPECT_EQ(f.server.world_saved(kCross).has_value(), c.saved);
    if (c.saved) {
      EXPECT_EQ(f.server.world_saved(kCross)->x, 3);
    }
  }
}

TEST_F(Settlement, TheFirstCityMasterIsRecordedOnce) {
  guilds();
  for (server::GuildId winner : {1, 2}) {
    start_siege();
    server.setWorldDataX(test::kHolderKey, winner);
    stop_siege();
  }
  const auto first = server.world_saved(value_of(WorldProp::prop_world_first_city_master));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->x, masters[0]->getGlobalID());
  EXPECT_EQ(first->str, masters[0]->getName());
  const auto calls = server.journal().of(sim::JournalEntry::Kind::Service);
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const auto& e) { return e.op == "gNewServer.rewardBest"; }), 1);
}

// A Saturday siege of two guilds: "乙" holds the city, "甲" takes the palace with a kill and keeps
// it to the stop; then a member of "甲" uses the main city's palace portal.
TEST_F(Settlement, SaturdaySiegeFromStartToTheCityPalace) {
  const int32_t holder = test::kHolderKey;
  server.setWorldDataX(holder, 2);
  server.setWorldDataZ(holder, 1);
  server.saveWorldData(holder);
  sim::SimEntity& master = member(1, 60, 3, {80, 75}, GuildProp::post_master);
  server.name_master(guild(1), master);
  sim::SimEntity& defender = member(2, 60, 3, {300, 150});  // in the castle district
  start_siege();
  start("scswj");
  EXPECT_EQ(map_of(defender), 7);
  for (server::Entity* wall : monsters(only(7), 500)) EXPECT_EQ(wall->getProps(test::kGuildOf), 2);
  EXPECT_EQ(monsters(only(7), 2111).size(), 0u);  // the guards come with their generator's first refresh

  ASSERT_EQ(server.scene_table().conveyentitytoscene(master, 181), Error::Success);
  ASSERT_EQ(server.scene_table().conveyentitytoscene(defender, 181), Error::Success);
  size_t m = mark();
  kill(master, defender);
  EXPECT_EQ(floats_since(m, 0), (Strings{"甲公会会长p1击杀了p2,一刀毙命", "p1在攻城战中目前杀敌数第一! 杀敌数为：1"}));
  m = mark();
  server.advance(605000);
  Strings occupation;
  for (const std::string& t : floats_since(m, 0))
    if (t.find("曼戈城主府") != std::string::npos || t == "开始检测占领宗门") occupation.push_back(t);
  EXPECT_EQ(occupation, (Strings{"开始检测占领宗门", "占领行会乙被赶出了曼戈城主府", "甲行会临时占领了曼戈城主府"}));
  EXPECT_EQ(server.getWorldDataX(holder), 1);

  const size_t from = server.journal().entries().size();
  server.stop_event(eid("scswj"));
  stop_siege();
  // The server's siege data is cleaned before any siege scene closes; then the settlement's
  // pushes, titles and calls in their order.
  std::vector<std::string> ops;
  for (const char* op : service_ops(from)) {
    const std::string o = op;
    if (o == "cleanLastGCZData" || o == "syncWorldData" || o == "updateHeadTitle" || o == "gNewServer.rewardBest" ||
        o == "gczRecord" || o == "Guild.syncProps" || o == "setGCZApply")
      ops.push_back(o);
  }
  EXPECT_EQ(ops, (std::vector<std::string>{"cleanLastGCZData", "syncWorldData", "updateHeadTitle", "syncWorldData",
                                           "updateHeadTitle", "syncWorldData", "gNewServer.rewardBest", "gczRecord",
                                           "Guild.syncProps"}));
  const auto& entries = server.journal().entries();
  const auto since = entries.begin() + static_cast<std::ptrdiff_t>(from);
  const auto clean = std::find_if(since, entries.end(), [](const auto& e) { return e.op == "cleanLastGCZData"; });
  const auto moved = std::find_if(since, entries.end(), [](const auto& e) { return e.kind == sim::JournalEntry::Kind::Convey; });
  ASSERT_NE(moved, entries.end());  // the players leave the closed scenes
  EXPECT_LT(clean, moved);
  const auto city = server.world_saved(holder);
  ASSERT_TRUE(city);
  EXPECT_EQ((std::vector<double>{city->x, city->y, city->z}), (std::vector<double>{1, 2, 1}));
  EXPECT_EQ(city->str, "甲");
  EXPECT_EQ(server.world_saved(value_of(WorldProp::city_master_player))->str, "p1");
  EXPECT_EQ(guild(1).getProps(test::kApply), 1);
  EXPECT_EQ(guild(2).props().saved(test::kApply), 0);
  EXPECT_FALSE(server.gdScnMgr().getSceneBySid(181));
  EXPECT_FALSE(server.gdScnMgr().getSceneBySid(7));
  EXPECT_EQ(only(3).block_flags(324, 183), 0);

  // After a restart the new city master's guild still passes the palace portal; the old one's
  // does not.
  server.simulate_restart();
  sim::SimEntity& winner = member(1, 40, 3);
  sim::SimEntity& loser = member(2, 40, 3);
  EXPECT_EQ(server.input().step_on_portal(winner, 2), Error::Success);
  EXPECT_EQ(map_of(winner), 180);
  EXPECT_EQ(server.input().step_on_portal(loser, 2), Error::err_guild_NotCityMasterGuild);
  EXPECT_EQ(map_of(loser), 3);
}

}  // namespace
}  // namespace rpg
