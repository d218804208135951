// What the dungeon script tests share: the layer loaded from the shipped content, a player
// conveyed into a new instance of a map, the monsters of a kind in it, kills, and the scene's
// announcements and pushes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/loaded_rules.h"
#include "sim/server.h"

namespace rpg::test {

struct Dungeon : LoadedRules {
  // A new player conveyed into a new instance of `map`; the instance is `scene()`.
  sim::SimEntity& enter(server::MapId map, const sim::PlayerSpec& spec = {}) {
    sim::SimEntity& p = server.add_player(spec);
    EXPECT_EQ(server.scene_table().conveyentitytoNewInstance(p, map), Error::Success);
    instance = p.scene_id();
    return p;
  }
  sim::SimScene& scene() { return *server.scene(instance); }
  // The live monsters of that kind in the instance, in arrival order.
  std::vector<sim::SimEntity*> monsters(int32_t sid) {
    std::vector<sim::SimEntity*> out;
    scene().forEachEntityM([&](server::Entity& m) {
      if (m.getStaticID() == sid && m.isAlive()) out.push_back(&sim::sim_of(m));
    });
    return out;
  }
  sim::SimEntity& only_monster(int32_t sid) {
    auto all = monsters(sid);
    EXPECT_EQ(all.size(), 1u) << sid;
    return *all.at(0);
  }
  sim::SimEntity& place(int32_t sid, double x = 20, double y = 20) {
    server::Entity* m = scene().addM(sid, x, y);
    EXPECT_TRUE(m) << sid;
    return sim::sim_of(*m);
  }
  void kill(sim::SimEntity& attacker, sim::SimEntity& victim) { server.strike(attacker, victim, 1e12, 1e12); }
  double prop(SceneProp p) { return scene().getProps(value_of(p)); }
  // The value last pushed to the whole instance, if any.
  std::optional<double> pushed(SceneProp p) { return scene().props().synced(value_of(p)); }
  // The announcements to the instance since the journal mark `from`.
  std::vector<std::string> floats(size_t from = 0) {
    std::vector<std::string> out;
    const auto all = server.journal().of(sim::JournalEntry::Kind::Float);
    for (size_t i = from; i < all.size(); ++i)
      if (all[i].target == instance) out.push_back(all[i].text);
    return out;
  }
  size_t float_mark() { return server.journal().of(sim::JournalEntry::Kind::Float).size(); }
  bool armed(int32_t timer) { return scene().timers().count(timer) != 0; }

  server::InstanceId instance = 0;
};

}  // namespace rpg::test
