// The real layer loaded from the shipped content, with what the activity map tests read of the
// stand-in: experience gained, values sent to one player or pushed by a scene, log lines.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sim/server.h"
#include "support/loaded_rules.h"

namespace rpg::test {

struct ActivityRules : LoadedRules {
  // Experience the player gained: {amount, reason, detail} in ledger order.
  struct Gain {
    double amount;
    int32_t reason;
    int64_t detail;
    friend bool operator==(const Gain&, const Gain&) = default;
  };
  std::vector<Gain> gains(const sim::SimEntity& p) const {
    std::vector<Gain> out;
    for (const auto& l : server.journal().ledger())
      if (l.entity == p.getID() && l.what == "exp") out.push_back({l.delta, l.reason, l.detail});
    return out;
  }
  // The value of `prop` last sent to the player alone; nothing when none was.
  std::optional<double> told(const sim::SimEntity& p, SceneProp prop) const {
    std::optional<double> v;
    for (const auto& e : server.journal().of(sim::JournalEntry::Kind::Sync))
      if (e.op == "syncSceneProps" && e.target == p.getID() && e.data.at(0).as_number() == value_of(prop))
        v = e.data.at(1).as_number();
    return v;
  }
  // The values of `prop` the scene pushed, in order.
  std::vector<double> pushed(const sim::SimScene& s, SceneProp prop) const {
    std::vector<double> out;
    for (const auto& e : server.journal().of(sim::JournalEntry::Kind::Sync))
      if (e.op == "Scene.syncProps" && e.target == s.getID() && e.data.at(0).as_number() == value_of(prop))
        out.push_back(e.data.at(1).as_number());
    return out;
  }
  // Log lines of one kind ("log.info", "log.error").
  std::vector<std::string> logs(const char* op) const {
    std::vector<std::string> out;
    for (const auto& e : server.journal().of(sim::JournalEntry::Kind::Log))
      if (e.op == op) out.push_back(e.text);
    return out;
  }
  // Announcements made to that instance.
  std::vector<std::string> floats(const sim::SimScene& s) const {
    std::vector<std::string> out;
    for (const auto& e : server.journal().of(sim::JournalEntry::Kind::Float))
      if (e.target == s.getID()) out.push_back(e.text);
    return out;
  }
  void kill(sim::SimEntity& attacker, server::Entity& victim) { server.strike(attacker, sim::sim_of(victim), 1e9, 1e9); }
  static double prop(const server::Scene& s, SceneProp p) { return s.getProps(value_of(p)); }
};

}  // namespace rpg::test
