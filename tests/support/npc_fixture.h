// The NPC services on the real layer loaded from the shipped content: players placed in a map,
// menu choices, and a snapshot of what a refusal must leave alone.
#pragma once

#include <string>
#include <vector>

#include "server/api/scene.h"
#include "sim/journal.h"
#include "support/loaded_rules.h"

namespace rpg::test {

struct NpcServices : LoadedRules {
  // A player of that level standing in map `map` (the map's permanent instance).
  sim::SimEntity& player(int32_t level = 80, server::MapId map = 2, std::string name = "hero") {
    sim::PlayerSpec spec;
    spec.level = level;
    spec.map = map;
    spec.name = std::move(name);
    return server.add_player(spec);
  }
  Error menu(sim::SimEntity& p, int32_t page, int32_t entry) { return server.input().client_npc_menu(p, page, entry); }
  sim::SimScene& scene_of(const sim::SimEntity& p) { return *server.scene(p.scene_id()); }
  server::MapId map_of(const sim::SimEntity& p) { return scene_of(p).getStaticID(); }
  void set(sim::SimScene& s, SceneProp id, double v) { s.setProps(value_of(id), v); }
  double get(const sim::SimScene& s, SceneProp id) { return s.getProps(value_of(id)); }

  // What a refusal must leave alone: where the player stands, the ledger (every currency,
  // experience and item change), the conveys and placements, and one event's data.
  struct Snapshot {
    server::InstanceId scene;
    size_t ledger, conveys;
    server::EventData data;
    int32_t free_cells;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot snap(const sim::SimEntity& p, server::EventId e = 0) {
    return {p.scene_id(), server.journal().ledger().size(), server.journal().of(sim::JournalEntry::Kind::Convey).size(),
            p.getEventData(e), p.getBagEmptyCnt()};
  }
  // The last ledger line.
  const sim::LedgerEntry& last() { return server.journal().ledger().back(); }
};

}  // namespace rpg::test
