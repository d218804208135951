// What the tests of the player-against-player maps share: the loaded layer, players placed in a
// running activity scene, kills, and readings of the journal and ledger.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "defs/ids.h"
#include "sim/server.h"
#include "support/loaded_rules.h"

namespace rpg::test {

struct PvpMaps : LoadedRules {
  // Starts the event's run, ending in an hour.
  void start(const char* event) { server.start_event(eid(event), server.unix_time() + 3600); }
  // A new player conveyed into the running scene of `map` and moved to `cell` there.
  sim::SimEntity& inside(server::MapId map, server::Cell cell, sim::PlayerSpec spec = {}) {
    sim::SimEntity& p = server.add_player(spec);
    EXPECT_EQ(server.scene_table().conveyentitytoscene(p, map), Error::Success);
    only(map).flyEntity(p, cell.x, cell.y);
    return p;
  }
  void kill(sim::SimEntity& attacker, server::Entity& victim) { server.strike(attacker, sim::sim_of(victim), 1e9, 1e9); }
  // A beast the player summons where he stands.
  sim::SimEntity& beast_of(sim::SimEntity& p) {
    p.summonDog(1);
    const auto calls = server.journal().of(sim::JournalEntry::Kind::Service);
    return *server.entity(static_cast<server::EntityId>(calls.back().data.at(1).as_number()));
  }
  // The monsters of that id in the scene.
  std::vector<server::Entity*> monsters(sim::SimScene& s, int32_t id) {
    std::vector<server::Entity*> out;
    s.forEachEntityM([&](server::Entity& m) {
      if (m.getStaticID() == id) out.push_back(&m);
    });
    return out;
  }
  // Announcements from now on: server-wide (`target` 0) or to one instance.
  size_t mark() const { return server.journal().of(sim::JournalEntry::Kind::Float).size(); }
  std::vector<std::string> floats_since(size_t from, int64_t target) const {
    std::vector<std::string> out;
    const auto all = server.journal().of(sim::JournalEntry::Kind::Float);
    for (size_t i = from; i < all.size(); ++i)
      if (all[i].target == target) out.push_back(all[i].text);
    return out;
  }
  // The player's total of one ledger kind ("exp", "coupon", "honor") with that reason and detail.
  double gained(const sim::SimEntity& p, const char* what, Opcode reason, int64_t detail) const {
    double sum = 0;
    for (const auto& l : server.journal().ledger())
      if (l.entity == p.getID() && l.what == what && l.reason == value_of(reason) && l.detail == detail) sum += l.delta;
    return sum;
  }
  double synced_x(const sim::SimEntity& p, const char* event) {
    const auto d = p.event_data().synced(eid(event));
    return d ? d->x : -1;
  }
};

}  // namespace rpg::test
