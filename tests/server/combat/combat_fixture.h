// A stand-in server with the combat rules loaded from the shipped content, and the helpers the
// combat tests share: fighters with set stats, scripted draws and the events a target was told.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "sim/server_fixture.h"
#include "server/combat/formulas.h"
#include "sim/server_core.h"

namespace rpg::test {

struct CombatFixture : ServerFixture {
  // `load` false: the layer stays unloaded (a test registers or steps what it needs).
  explicit CombatFixture(bool load = true, std::string_view tables = {}) : ServerFixture(tables) {
    if (load) layer.load();
    server.controls().set_map_spawns(false);
  }


  sim::SimScene& map() { return server.open_map(2); }
  sim::SimEntity& player(int32_t career = 1, server::Cell cell = {10, 10}, int32_t level = 40) {
    sim::PlayerSpec spec;
    spec.career = career;
    spec.level = level;
    spec.cell = cell;
    return server.add_player(spec);
  }
  sim::SimEntity& monster(int32_t id, server::Cell cell = {11, 10}) {
    return sim::sim_of(*map().addM(id, cell.x, cell.y));
  }
  // Sets combat codes: {code, value} pairs.
  static void stats(sim::SimEntity& e, std::initializer_list<std::pair<int32_t, double>> values) {
    for (const auto& [code, v] : values) e.combat()->setProps(code, v);
  }
  void ints(std::initializer_list<int64_t> d) { server.random().script_ints(d); }
  void reals(std::initializer_list<double> d) { server.random().script_reals(d); }
  // Info lines of the be-attacked events raised on the entity: "<d1> <d2>".
  std::vector<std::string> hits(const sim::SimEntity& e) const {
    std::vector<std::string> out;
    const std::string head = "onEvent " + std::to_string(e.getID()) + " group 1 event 1 ";
    for (const auto& l : server.info_lines())
      if (l.rfind(head, 0) == 0) out.push_back(l.substr(head.size(), l.rfind(' ') - head.size()));
    return out;
  }
  int notices(const sim::SimEntity& e, int32_t reason) const {
    int n = 0;
    for (const auto& j : server.journal().entries())
      if (j.op == "syncHpnoChangeReason" && j.target == e.getID() && !j.data.empty() &&
          j.data[0] == Value(reason))
        ++n;
    return n;
  }
  double hp(sim::SimEntity& e) { return e.combat()->getHP(); }
  // The skill entry under a handler name or skill id; a missing one fails the test.
  template <class Key>
  server::SkillHooks& skill(const Key& key) {
    server::SkillHooks* e = hooks().gdSkillExtension.edit(key);
    if (!e) throw std::runtime_error("no skill entry");
    return *e;
  }
};

}  // namespace rpg::test
