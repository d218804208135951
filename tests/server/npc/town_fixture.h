// The town, siege and guild service pages on the layer loaded from the shipped content: players
// standing in a page's map, guilds with posts, the holder of the main city, running world events.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "defs/ids.h"
#include "sim/server.h"
#include "support/loaded_rules.h"

namespace rpg::test {

struct TownServices : LoadedRules {
  sim::SimEntity& player(server::MapId map = 3, int32_t level = 60, std::string name = "hero") {
    sim::PlayerSpec spec;
    spec.level = level;
    spec.name = std::move(name);
    spec.map = map;
    return server.add_player(spec);
  }
  sim::SimGuild& guild(server::GuildId id, std::string name = "青龙") {
    if (sim::SimGuild* g = server.guild(id)) return *g;
    return server.add_guild(id, std::move(name));
  }
  // A member of that guild with that post (0 none, else `post_master` / `post_second_master`).
  sim::SimEntity& member(server::GuildId id, int32_t post, server::MapId map = 3, int32_t level = 60,
                         std::string name = "hero") {
    sim::SimEntity& p = player(map, level, std::move(name));
    server.join_guild(p, guild(id));
    p.setProps(value_of(EntityProp::attr_guild_post), post);
    return p;
  }
  void hold_city(server::GuildId id) { server.setWorldDataX(value_of(WorldProp::city_master_guild), static_cast<double>(id)); }
  // A run of the event that is active until an hour from now.
  void run_event(const char* name) {
    const server::EventId e = eid(name);
    layer.hooks().gdEventExtension.add(e).onStart = [](server::EventId, const Table&) { return true; };
    server.start_event(e, server.unix_time() + 3600);
  }
  Error menu(sim::SimEntity& p, int32_t page, int32_t entry) { return server.input().client_npc_menu(p, page, entry); }
  double gprop(sim::SimGuild& g, GuildProp p) { return g.getProps(value_of(p)); }
  void set_gprop(sim::SimGuild& g, GuildProp p, double v) { g.setProps(value_of(p), v); }
  size_t ledger() const { return server.journal().ledger().size(); }
  size_t of(sim::JournalEntry::Kind k) const { return server.journal().of(k).size(); }

  static constexpr int32_t kMaster = value_of(GuildProp::post_master);
  static constexpr int32_t kSecond = value_of(GuildProp::post_second_master);
};

}  // namespace rpg::test
