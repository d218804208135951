// The client's guild-building accessors: the buildings and upgrades as shipped, an unknown
// building, and upgrade rows of the wrong type.
#include "client/access/guilds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/content_fixture.h"
#include "support/data_error.h"

namespace rpg::client {
namespace {

TEST(GuildTables, BuildingsAndUpgrades) {
  test::ClientData data({"data/guild_data"});
  const Env& env = data.env();
  sim::Client& host = data.client();

  struct Building {
    int64_t id;
    const char* name;
    int64_t max, open;
  };
  for (Building b : {Building{17, "宗门主殿", 20, 1}, Building{18, "宗门关公", 1, 1}, Building{19, "宗门福利", 1, 3},
                     Building{20, "宗门探险", 20, 4}, Building{21, "宗门神兽", 20, 5}, Building{22, "宗门商店", 20, 1},
                     Building{23, "宗门光环", 1, 2}}) {
    SCOPED_TRACE(b.id);
    EXPECT_EQ(guild_building_name(env, host, b.id), b.name);
    EXPECT_EQ(guild_building_max_level(env, host, b.id), b.max);
    EXPECT_EQ(guild_building_open_level(env, host, b.id), b.open);
    TableRef rec = guild_building(env, host, b.id);
    EXPECT_EQ(rec->get("baselvl"), Value(1));
    EXPECT_EQ(rec->get("id"), Value(b.id));
    // one upgrade row per level below the highest, or the single row {1, 0, 0}
    const Table& lvlup = rec->get("lvlup").as_table();
    EXPECT_EQ(lvlup.length(), b.max == 1 ? 1 : b.max - 1);
    EXPECT_EQ(lvlup.get(1).as_table().get("lvl"), Value(1));
  }
  EXPECT_TRUE(host.error_lines().empty());

  struct Up {
    int64_t id, level, money, time;
  };
  const Up ups[] = {
      {22, 1, 4000000, 14400},  {17, 1, 10000000, 36000}, {17, 19, 64000000, 295200}, {17, 20, 0, 0},
      {20, 1, 6000000, 21600},  {20, 19, 60000000, 216000}, {21, 1, 8000000, 28800},  {21, 19, 62000000, 223200},
      {22, 19, 40000000, 144000}, {18, 1, 0, 0},           {19, 1, 0, 0},             {23, 1, 0, 0},
      {22, 0, 0, 0},
  };
  for (const Up& u : ups) {
    GuildUpgrade g = guild_building_level_up(env, host, u.id, u.level);
    EXPECT_EQ(g.upmoney, u.money) << u.id << " level " << u.level;
    EXPECT_EQ(g.uptime, u.time) << u.id << " level " << u.level;
  }
  // the time of the exploration, beast and shop upgrades is 3600 per 1000000 of money; the main
  // hall's is not, past its first upgrade
  for (int64_t id : {20, 21, 22})
    for (int64_t l = 1; l <= 19; ++l) {
      GuildUpgrade g = guild_building_level_up(env, host, id, l);
      EXPECT_EQ(g.uptime * 1000000, g.upmoney * 3600) << id << " level " << l;
    }
  GuildUpgrade hall = guild_building_level_up(env, host, 17, 19);
  EXPECT_NE(hall.uptime * 1000000, hall.upmoney * 3600);
  EXPECT_TRUE(host.error_lines().empty());

  // an unknown building: each lookup logs it once and answers its default
  EXPECT_EQ(guild_building_name(env, host, 30), "");
  EXPECT_EQ(guild_building_open_level(env, host, 30), 0);
  EXPECT_EQ(guild_building_max_level(env, host, 30), 0);
  GuildUpgrade none = guild_building_level_up(env, host, 30, 1);
  EXPECT_EQ(none.upmoney, 0);
  EXPECT_EQ(none.uptime, 0);
  EXPECT_EQ(host.error_lines(), std::vector<std::string>(4, "g_get_guild_building_data, unknown buildingID:30"));
}

TEST(GuildTables, UpgradeRowsOfAWrongTypeNameTableKeyAndField) {
  test::ClientData data({"data/guild_data"});
  const Env& env = data.env();
  sim::Client& host = data.client();

  data.apply("gdGuildBuild[22].lvlup[1].upmoney = '4000000'");
  test::expect_data_error([&] { guild_building_level_up(env, host, 22, 1); },
                    {"gdGuildBuild", "key 22", "'lvlup[1].upmoney'"});
  data.apply("gdGuildBuild[21].lvlup[2] = 5");
  test::expect_data_error([&] { guild_building_level_up(env, host, 21, 2); }, {"gdGuildBuild", "'lvlup[2]'"});
}

}  // namespace
}  // namespace rpg::client
