// What the stand-in server keeps for the siege rules: the area flags of a player, world records
// cleared in storage too, the map's portal hook asked about tagged portals only, and the test
// controls that disband a guild and name its master.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/server_fixture.h"

namespace rpg::test {
namespace {

constexpr server::PropId kSafe = value_of(EntityProp::attr_is_safe), kCastle = value_of(EntityProp::attr_is_insand);

// Map 3 has a safe area (1), a race finish (3) and the castle region (5); map 4 a safe area (2)
// and a region like the castle that is not map 3's area 5 (4).
constexpr const char* kAreas = R"(
gdMaps = {[3] = {id = 3, defaultx = 10, defaulty = 10}, [4] = {id = 4, defaultx = 10, defaulty = 10}}
gdAreaToMap = {
  [1] = {id = 1, name = "a", defaultx = 1, defaulty = 1, map = 3, type = 0, point = {{x = 0, y = 0}, {x = 20, y = 0}, {x = 20, y = 20}, {x = 0, y = 20}}},
  [2] = {id = 2, name = "b", defaultx = 1, defaulty = 1, map = 4, type = 0, point = {{x = 0, y = 0}, {x = 20, y = 0}, {x = 20, y = 20}, {x = 0, y = 20}}},
  [3] = {id = 3, name = "c", defaultx = 1, defaulty = 1, map = 3, type = 1, point = {{x = 100, y = 100}, {x = 120, y = 100}, {x = 120, y = 120}, {x = 100, y = 120}}},
  [4] = {id = 4, name = "d", defaultx = 1, defaulty = 1, map = 4, point = {{x = 30, y = 30}, {x = 50, y = 30}, {x = 50, y = 50}, {x = 30, y = 50}}},
  [5] = {id = 5, name = "e", defaultx = 1, defaulty = 1, map = 3, point = {{x = 30, y = 30}, {x = 50, y = 30}, {x = 50, y = 50}, {x = 30, y = 50}}},
}
)";

TEST(ServerSiegeHosting, AreaFlagsFollowThePlayerOnEveryArrivalAndMove) {
  ServerFixture f(kAreas);
  sim::SimEntity& p = f.server.add_player({.map = 3});
  auto flags = [&] { return std::pair{p.getProps(kSafe), p.getProps(kCastle)}; };
  EXPECT_EQ(flags(), (std::pair{1.0, 0.0}));  // arrived on the default cell, in the safe area
  ASSERT_EQ(f.server.input().walk(p, 40, 40), Error::Success);
  EXPECT_EQ(flags(), (std::pair{0.0, 1.0}));
  ASSERT_EQ(f.server.input().walk(p, 110, 110), Error::Success);  // a race finish is not safe
  EXPECT_EQ(flags(), (std::pair{0.0, 0.0}));
  f.server.scene(p.scene_id())->flyEntity(p, 5, 5);
  EXPECT_EQ(flags(), (std::pair{1.0, 0.0}));
  f.server.scene_table().conveyentitytoAnywhere(p, 4, 40, 40);  // only map 3 has the castle region
  EXPECT_EQ(flags(), (std::pair{0.0, 0.0}));
  f.server.scene_table().conveyentitytoAnywhere(p, 4, 5, 5);
  EXPECT_EQ(flags(), (std::pair{1.0, 0.0}));
}

TEST(ServerSiegeHosting, AResetWorldRecordStaysClearedAfterARestart) {
  ServerFixture f;
  constexpr int32_t key = value_of(WorldProp::city_master_guild);
  f.server.setWorldDataX(key, 7);
  f.server.setWorldDataStr(key, "甲");
  f.server.saveWorldData(key);
  f.server.resetWorldData(key);
  EXPECT_FALSE(f.server.world_saved(key));
  f.server.simulate_restart();
  EXPECT_EQ(f.server.getWorldDataX(key), 0);
  EXPECT_EQ(f.server.world_memory(key).str, "");
}

// Portals of map 2: 1 without a tag, 2 with one; map 5 has a tagged portal and no hook.
TEST(ServerSiegeHosting, OnlyTaggedPortalsAreAskedAbout) {
  ServerFixture f(
      "gdMaps = {[2] = {portals = {{id = 3, tgtx = 5, tgty = 6}, {id = 3, tgtx = 7, tgty = 8, tag = 1}}}, [3] = {},\n"
      "          [5] = {portals = {{id = 3, tgtx = 9, tgty = 9, tag = 2}}}}\n");
  f.hooks().gdMapExtension.add(2).onTeleport = [&](server::Scene&, server::Entity&, const Table& portal) {
    f.log("onTeleport", static_cast<int64_t>(portal.raw_get("tag").as_number()));
    return server::HookResult(Error::Unknown);
  };
  sim::SimEntity& p = f.server.add_player();
  EXPECT_EQ(f.server.input().step_on_portal(p, 2), Error::Unknown);
  EXPECT_EQ(p.getScene()->getStaticID(), 2);
  EXPECT_EQ(f.calls, std::vector<std::string>{"onTeleport 1"});
  EXPECT_EQ(f.server.input().step_on_portal(p, 1), Error::Success);
  EXPECT_EQ(p.getScene()->getStaticID(), 3);
  EXPECT_EQ(p.getPosition(), (server::Cell{5, 6}));
  EXPECT_EQ(f.calls.size(), 1u);
  sim::SimEntity& q = f.server.add_player({.map = 5});
  EXPECT_EQ(f.server.input().step_on_portal(q, 1), Error::Success);
  EXPECT_EQ(q.getPosition(), (server::Cell{9, 9}));
}

TEST(ServerSiegeHosting, ADisbandedGuildIsGoneAndItsMembersLoseIt) {
  ServerFixture f;
  sim::SimGuild& g = f.server.add_guild(5, "甲");
  sim::SimEntity& master = f.server.add_player();
  sim::SimEntity& member = f.server.add_player();
  f.server.join_guild(master, g);
  f.server.join_guild(member, g);
  master.setProps(value_of(EntityProp::attr_guild_post), value_of(GuildProp::post_master));
  f.server.disband_guild(g);
  EXPECT_EQ(f.server.getGuild(5), nullptr);
  int guilds = 0;
  f.server.forEachGuild([&](server::Guild&) { ++guilds; });
  EXPECT_EQ(guilds, 0);
  for (sim::SimEntity* p : {&master, &member}) {
    EXPECT_EQ(p->getGuild(), nullptr);
    for (EntityProp prop : {EntityProp::attr_guild_id, EntityProp::attr_guild_post}) {
      EXPECT_EQ(p->getProps(value_of(prop)), 0);
      EXPECT_EQ(p->props().saved(value_of(prop)), 0);
    }
  }
}

TEST(ServerSiegeHosting, ANamedMasterGivesTheGuildHisIdNameGenderAndJob) {
  ServerFixture f;
  sim::SimGuild& g = f.server.add_guild(5, "甲");
  sim::SimEntity& p = f.server.add_player({.name = "王", .career = 3, .gender = 2});
  f.server.join_guild(p, g);
  f.server.name_master(g, p);
  EXPECT_EQ(g.getProps(value_of(GuildProp::guild_masterid)), p.getGlobalID());
  EXPECT_EQ(g.props().saved(value_of(GuildProp::guild_masterid)), p.getGlobalID());
  EXPECT_EQ(g.getStringProps(value_of(GuildProp::guild_mastername)), "王");
  EXPECT_EQ(g.getGuildMasterGenderJob(), (server::GenderJob{2, 3}));
}

}  // namespace
}  // namespace rpg::test
