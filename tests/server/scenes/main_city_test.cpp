// The main city's script on the stand-in with the shipped content: the two blessing pools, the
// tagged portals to the city palace and the castle, and the roaming bosses counted down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/scenes/siege_support.h"

namespace rpg {
namespace {

using Strings = std::vector<std::string>;
using test::SiegeWorld;
constexpr server::Cell kSafe = {80, 75}, kUnsafe = {100, 100};
constexpr server::PropId kScenePool = value_of(SceneProp::qfxz_scene_data);
constexpr server::PropId kGuildPool = value_of(SceneProp::qfxz_guild_data);
constexpr server::PropId kPoolGuild = value_of(SceneProp::qfxz_guild_id);

using MainCity = SiegeWorld;

// The prayer fairy's pool for the whole server, paid to the players in the safe zone.
TEST_F(MainCity, ScenePoolIsSharedAmongThePlayersInTheSafeZone) {
  struct Case {
    double pool;
    int safe;
    double share;  // each safe player's coupons
  };
  const Case cases[] = {{20, 3, 7}, {20, 4, 5}, {20, 0, 0}, {0, 2, 0}, {-5, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pool) + " among " + std::to_string(c.safe));
    SiegeWorld f;
    std::vector<sim::SimEntity*> safe;
    for (int i = 0; i < c.safe; ++i) safe.push_back(&f.member(0, 40, 3, kSafe));
    sim::SimEntity& outside = f.member(0, 40, 3, kUnsafe);
    ASSERT_TRUE(c.safe == 0 || safe[0]->getProps(value_of(EntityProp::attr_is_safe)) > 0);
    sim::SimScene& city = f.only(3);
    city.setProps(kScenePool, c.pool);
    city.addTimerEvent(100, 120000);
    f.server.advance(120000);
    const server::ReasonCode reason = value_of(Opcode::qifuxianziscene);
    for (sim::SimEntity* p : safe) EXPECT_EQ(f.gained(*p, "coupon", reason), c.share);
    EXPECT_EQ(f.gained(outside, "coupon", reason), 0);
    EXPECT_EQ(city.getProps(kScenePool), c.pool > 0 ? 0 : c.pool);
  }
}

// The guild pool is paid to the guild's online members wherever they are; a pool whose guild is
// gone is released with one line, so that other guilds may pray again.
TEST_F(MainCity, GuildPoolGoesToTheGuildsOnlineMembers) {
  struct Case {
    const char* name;
    int online;
    int offline;
    bool gone;
    double share;
  };
  const Case cases[] = {{"six online", 6, 1, false, 4},
                        {"nobody online", 0, 2, false, 0},
                        {"the guild is gone", 3, 0, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SiegeWorld f;
    std::vector<sim::SimEntity*> members;
    for (int i = 0; i < c.online + c.offline; ++i) members.push_back(&f.member(5, 40, i % 2 ? 3 : 2));
    for (int i = 0; i < c.offline; ++i) f.server.log_off(*members[static_cast<size_t>(c.online + i)]);
    sim::SimEntity& stranger = f.member(6, 40, 3);
    if (c.gone) f.server.disband_guild(f.guild(5));
    sim::SimScene& city = f.only(3);
    city.setProps(kGuildPool, 20);
    city.setProps(kPoolGuild, 5);
    city.addTimerEvent(101, 120000);
    f.server.advance(120000);
    const server::ReasonCode reason = value_of(Opcode::qifuxianziguild);
    for (int i = 0; i < c.online + c.offline; ++i)
      EXPECT_EQ(f.gained(*members[static_cast<size_t>(i)], "coupon", reason), i < c.online ? c.share : 0) << i;
    EXPECT_EQ(f.gained(stranger, "coupon", reason), 0);
    EXPECT_EQ(city.getProps(kGuildPool), 0);
    EXPECT_EQ(city.getProps(kPoolGuild), 0);
    const Strings released = {"qfxz guild pool released, guild gone: guild = 5, coupons = 20"};
    EXPECT_EQ(f.server.info_lines(), c.gone ? released : Strings{});
  }
}

TEST_F(MainCity, EmptyGuildPoolDoesNothing) {
  sim::SimScene& city = server.open_map(3);
  city.setProps(kPoolGuild, 5);
  city.addTimerEvent(101, 120000);
  server.advance(120000);
  EXPECT_EQ(city.getProps(kPoolGuild), 5);
  EXPECT_TRUE(server.info_lines().empty());
}

// Portals of the main city: 1 to map 2 (no tag), 2 to the city palace (tag 1), 3 to the castle
// (tag 2).
TEST_F(MainCity, TaggedPortals) {
  const test::PortalCase cases[] = {
      {"untagged, plain travel", 3, 1, false, 1, 0, 0, Error::Success, 2, {14, 12}},
      {"palace, holder", 3, 2, false, 40, 1, 1, Error::Success, 180, {30, 52}},
      {"palace, holder in a siege", 3, 2, true, 40, 1, 1, Error::Success, 181, {30, 52}},
      {"palace, another guild", 3, 2, false, 40, 2, 1, Error::err_guild_NotCityMasterGuild, 3, {292, 146}},
      {"palace, guildless, no holder", 3, 2, false, 40, 0, 0, Error::err_guild_NotCityMasterGuild, 3, {292, 146}},
      {"castle, 40 in a siege", 3, 3, true, 40, 0, 0, Error::Success, 7, {305, 154}},
      // Kept as the city answers it: a player below 40 hears that the siege has not begun.
      {"castle, 39 in a siege", 3, 3, true, 39, 0, 0, Error::Gcz_Not_Begin, 3, {338, 189}},
      {"castle, 40 outside a siege", 3, 3, false, 40, 0, 0, Error::Gcz_Not_Begin, 3, {338, 189}},
  };
  for (const test::PortalCase& c : cases) SiegeWorld().expect_portal(c);
}

TEST_F(MainCity, OtherTagsAreUnknown) {
  sim::SimEntity& p = member(1, 40, 3);
  Table portal;
  portal.set("id", Value(2));
  portal.set("tag", Value(3));
  const auto* tc = server.hook_tables()->gdMapExtension.find(3);
  ASSERT_TRUE(tc);
  EXPECT_EQ(server::HookResult(tc->onTeleport(only(3), p, portal)).code(), Error::Unknown);
  // A portal record that does not read is refused and logged.
  portal.set("tag", Value(1.5));
  EXPECT_EQ(server::HookResult(tc->onTeleport(only(3), p, portal)).code(), Error::InvalidStaticData);
  EXPECT_EQ(server.error_lines().size(), 1u);
  EXPECT_EQ(p.getPosition(), (server::Cell{80, 75}));
}

TEST_F(MainCity, RoamingBossesAreCountedDown) {
  sim::SimEntity& hunter = member(0, 60, 3);
  std::vector<server::Entity*> bosses;
  for (int i = 0; i < 3; ++i) bosses.push_back(only(3).addM(5315, 50, 50));
  only(3).addM(19, 50, 50);
  const size_t m = mark();
  kill(hunter, *only(3).addM(19, 51, 51));
  kill(hunter, *bosses[0]);
  kill(hunter, *bosses[1]);
  kill(hunter, *bosses[2]);
  // The bosses' loot is announced too; the count lines are these.
  Strings counts;
  for (const std::string& t : floats_since(m, 0))
    if (t.rfind("亢金龙残影", 0) == 0) counts.push_back(t);
  EXPECT_EQ(counts, (Strings{"亢金龙残影被击杀， 还有2只亢金龙残影藏在曼戈城野外， 大家快去寻找！",
                                         "亢金龙残影被击杀， 还有1只亢金龙残影藏在曼戈城野外， 大家快去寻找！",
                                         "亢金龙残影已经全部被击杀!"}));
}

}  // namespace
}  // namespace rpg
