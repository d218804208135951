// What the siege scene tests share: the loaded layer on a server past its third day, a Saturday
// by default, guilds by id with fixed names, players of a guild placed in a map, and readings of
// the world records.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "server/scenes/pvp_fixture.h"

namespace rpg::test {

// Days of March 2027: the 3rd is a Wednesday.
enum SiegeDay : int32_t { Wednesday = 3, Thursday = 4, Friday = 5, Saturday = 6 };

inline constexpr int32_t kHolderKey = value_of(WorldProp::city_master_guild);
inline constexpr server::PropId kApply = value_of(GuildProp::guild_apply_gcz);
inline constexpr server::PropId kGuildOf = value_of(EntityProp::attr_guild_id);

// A player of `guild` and `level` on cell (30, 30) of map `from` steps onto its portal `portal`
// (from 1) while guild `holder` holds the city, in a siege or not: the answer, the map and the
// cell he ends on.
struct PortalCase {
  const char* name;
  server::MapId from;
  int64_t portal;
  bool siege;
  int32_t level;
  server::GuildId guild;
  double holder;
  Error answer;
  server::MapId to;
  server::Cell cell;
};

struct SiegeWorld : PvpMaps {
  SiegeWorld() {
    server.controls().set_beginday(10);
    on(Saturday);
  }
  // A fresh world per case of a table.
  void TestBody() override {}

  void on(SiegeDay day) { server.set_local_time(2027, 3, day, 20, 0); }
  void start_siege() { start("gcz"); }
  void stop_siege() { server.stop_event(eid("gcz")); }

  // Guild 1 is "甲", 2 "乙", 3 "丙" and so on up to 6; made when first asked for.
  sim::SimGuild& guild(server::GuildId id) {
    static const char* const names[] = {"", "甲", "乙", "丙", "丁", "戊", "己"};
    if (sim::SimGuild* g = server.guild(id)) return *g;
    return server.add_guild(id, names[id]);
  }
  // A player of guild `g` (0: none) and level in the running scene of `map` on `cell`.
  sim::SimEntity& member(server::GuildId g, int32_t level, server::MapId map, server::Cell cell = {20, 20},
                         std::optional<GuildProp> post = std::nullopt) {
    sim::SimEntity& p = server.add_player({.name = "p" + std::to_string(++players_), .level = level});
    if (g != 0) server.join_guild(p, guild(g));
    if (post) p.setProps(value_of(EntityProp::attr_guild_post), value_of(*post));
    if (!server.gdScnMgr().getSceneBySid(map)) server.open_map(map);
    EXPECT_EQ(server.scene_table().conveyentitytoscene(p, map), Error::Success);
    only(map).flyEntity(p, cell.x, cell.y);
    return p;
  }
  server::MapId map_of(const sim::SimEntity& p) { return server.scene(p.scene_id())->getStaticID(); }
  std::vector<double> record(WorldProp key) {
    const auto r = server.world_memory(value_of(key));
    return {r.x, r.y, r.z};
  }
  void expect_portal(const PortalCase& c) {
    SCOPED_TRACE(c.name);
    server.setWorldDataX(kHolderKey, c.holder);
    if (c.siege) start_siege();
    sim::SimEntity& p = member(c.guild, c.level, c.from, {30, 30});
    EXPECT_EQ(server.input().step_on_portal(p, c.portal), c.answer);
    EXPECT_EQ(map_of(p), c.to);
    EXPECT_EQ(p.getPosition(), c.cell);
  }
  double gained(const sim::SimEntity& p, const char* what, server::ReasonCode reason) const {
    double sum = 0;
    for (const auto& l : server.journal().ledger())
      if (l.entity == p.getID() && l.what == what && l.reason == reason) sum += l.delta;
    return sum;
  }

 private:
  int players_ = 0;
};

}  // namespace rpg::test
