// The combat arithmetic against the two interpreters, in the same run: one damage roll (attack
// roll with luck, defence roll and the final damage step between two stand-in entities), one
// three-target chain cast through the stand-in server (the cooldown cleared between casts) and one
// ice-trap cast among five players (the traps it placed removed between casts) and one soul-link
// tick of a linked twin boss. The same work on plain tables runs in Lua 5.4 and LuaJIT, opened from
// their shared libraries (they export the same names): bench/lua/combat_reference.lua, and the
// soul-link tick's text kept beside its row. Both sides do the host's share alike: each hit's
// event line is kept (as its numbers) in the log and journal, traps are scene entities removed
// after each cast. One table is printed: operation, C++, Lua 5.4 and
// LuaJIT (its JIT on: these are the rules' loops) in ns per operation, and the ratios; for the
// cast, which runs through the stand-in's own cast protocol, a second run with the stand-in's
// layer clock on gives the layer's share of it apart from the stand-in's. Every row is timed in
// five rounds, the C++ side and both interpreters in turn; each side's best round is printed
// (the machine is shared: a round may meet a burst of other work), then each side's median. The soul-link tick of
// the layer keeps the amounts it read off a record between ticks (a cache: it checks the stamp of
// the record, its list and each entry every tick and reads the record again after any change);
// the Lua forms read the record on every tick. Nothing is asserted.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench_lua.h"
#include "defs/ids.h"
#include "server/api/scene.h"
#include "server/combat/formulas.h"
#include "server/combat/skill_extension.h"
#include "server/hooks/server_layer.h"
#include "sim/server.h"
#include "sim/server_core.h"

namespace {

using rpg::bench::BenchRow;
using rpg::bench::Lua;
using rpg::bench::print_row;
using rpg::bench::time_cpp;

void fighter(rpg::sim::SimEntity& e) {
  e.combat()->set_vitals(1e12, 100);
  for (const auto& [code, v] : {std::pair<int32_t, double>{5, 80}, {6, 120}, {11, 3}, {12, 9}})
    e.combat()->setProps(code, v);
}

// A boss among five players on a map of their own (map 3), for the ice-trap cast.
struct IceTrapScene {
  rpg::sim::SimScene* map = nullptr;
  rpg::sim::SimEntity* boss = nullptr;
  rpg::TableRef record;
  const rpg::server::SkillHooks* ice = nullptr;
};

IceTrapScene ice_trap_scene(rpg::sim::Server& server, rpg::server::ServerLayer& layer) {
  using namespace rpg;
  sim::SimScene& map = server.open_map(3);
  for (int i = 1; i <= 5; ++i) {
    sim::PlayerSpec spec;
    spec.map = 3;
    spec.cell = server::Cell{17.0 + i, 20.0 + (i % 2) * 2};
    fighter(server.add_player(spec));
  }
  map.addBlock(24, 24, 0x8000);
  sim::SimEntity& boss = sim::sim_of(*map.addM(6, 30, 30));
  TableRef record = TableRef::make();
  record->set("id", Value(9100));
  record->set("datax", Value(12));
  const server::SkillHooks* ice = layer.hooks().gdSkillExtension.find("iceTrap");
  if (!ice || !ice->onExecuteArea) ice = nullptr;
  return {&map, &boss, record, ice};
}

// ns per ice-trap cast, each cast's traps removed after it.
double time_ice_trap(rpg::sim::Server& server, IceTrapScene& s, int64_t n) {
  using namespace rpg;
  if (!s.ice) return 0;
  return time_cpp(n, [&] {
    const server::EntityId first = server.core().peek_entity_id();
    (void)s.ice->onExecuteArea(*s.boss, *s.map, 20, 20, *s.record, server::kTagMain);
    const server::EntityId last = server.core().peek_entity_id();
    for (server::EntityId id = first; id < last; ++id) s.map->rmvEntity(id);
  });
}


// The soul-link tick on plain tables, reached through the gene's hook entry: the partner looked up
// by the linked id in the scene, the distance in cells, the factor, and codes 5 to 16 of the
// holder's monster record set.
constexpr const char* kSoulLinkReference = R"lua(
local abs = math.abs
local twin = {attr = {{type = 1, data = 450000}, {type = 11, min = 140, max = 280}, {type = 13, min = 140, max = 280},
  {type = 5, min = 950, max = 2000}, {type = 7, min = 950, max = 2000}, {type = 17, data = 8},
  {type = 18, data = 7}, {type = 19, data = 3000}, {type = 20, data = 1200}}}

local function soul_link_tick(holder, scene, monsters)
  local partner = scene.entities[holder.props[1900]]
  if not partner then return 1 end
  local dx, dy = abs(holder.x - partner.x), abs(holder.y - partner.y)
  local d = dx > dy and dx or dy
  local k = d < 5 and 2 or d < 10 and 1.5 or d < 20 and 1 or 0.5
  local cs = holder.cs
  for _, e in ipairs(monsters[holder.sid].attr) do
    local c = e.type
    if c >= 5 and c <= 16 then
      if e.data then cs[c] = e.data * k else cs[c], cs[c + 1] = e.min * k, e.max * k end
    end
  end
  return 0
end

function bench_soul_link(n)
  local a = {sid = 2200, x = 10, y = 10, props = {[1900] = 2}, cs = {}}
  local b = {sid = 2200, x = 14, y = 13, props = {[1900] = 1}, cs = {}}
  local scene, monsters = {entities = {a, b}}, {[2200] = twin}
  -- reached as the C++ row reaches it: through the gene's entry in the hook table
  local gene_hooks = {[20200] = {onUpdate = function(holder) return soul_link_tick(holder, scene, monsters) end}}
  for _ = 1, n do
    local entry = gene_hooks[20200]
    if entry and entry.onUpdate then entry.onUpdate(a) end
  end
end
)lua";

// A twin boss linked to its partner 4 cells away, holding the soul link (gene 20200), on a map of
// their own (map 4: the cast's splash on map 2 does not meet them).
rpg::sim::SimEntity& soul_link_holder(rpg::sim::Server& server) {
  using namespace rpg;
  sim::SimScene& map = server.open_map(4);
  sim::SimEntity& a = sim::sim_of(*map.addM(2200, 10, 10));
  sim::SimEntity& b = sim::sim_of(*map.addM(2200, 14, 13));
  a.setProps(value_of(EntityProp::attr_link_entity), static_cast<double>(b.getID()));
  b.setProps(value_of(EntityProp::attr_link_entity), static_cast<double>(a.getID()));
  a.addGene(20200);
  return a;
}

// The timings of one row over the rounds: the best (the machine is shared, and a round may meet
// a burst of other work) and the median (an interpreter's collector may do its work in another
// row's round, which flatters that side's best).
struct Rounds {
  std::vector<double> t;
  void add(double v) {
    if (v > 0) t.push_back(v);
  }
  double best() const { return t.empty() ? 0 : *std::min_element(t.begin(), t.end()); }
  double median() const {
    if (t.empty()) return 0;
    std::vector<double> s = t;
    std::sort(s.begin(), s.end());
    return s[s.size() / 2];
  }
};

}  // namespace

int main() {
  using namespace rpg;
  std::ifstream in(RPG_BENCH_LUA_REFERENCE);
  std::stringstream reference;
  reference << in.rdbuf();

  sim::Server server;
  server::ServerLayer layer(server, RPG_BENCH_CONTENT);
  layer.load();
  server.controls().set_map_spawns(false);
  sim::PlayerSpec spec;
  spec.cell = server::Cell{10, 10};
  sim::SimEntity& w = server.add_player(spec);
  fighter(w);
  w.addSkill(121);
  sim::SimScene& map = server.open_map(2);
  sim::SimEntity* targets[3];
  const server::Cell cells[3] = {{11, 10}, {12, 10}, {11, 11}};
  for (int i = 0; i < 3; ++i) {
    targets[i] = &sim::sim_of(*map.addM(6, cells[i].x, cells[i].y));
    fighter(*targets[i]);
  }
  const Table& record = *server.core().record("gdSkills", 121);

  constexpr int64_t kRolls = 200000, kCasts = 50000, kTraps = 20000, kTicks = 200000;
  IceTrapScene trap = ice_trap_scene(server, layer);
  sim::SimEntity& holder = soul_link_holder(server);
  Lua lua54("Lua 5.4", RPG_LUA54_LIBRARY, false), luajit("LuaJIT", RPG_LUAJIT_LIBRARY, true);
  bool lua_ok[2] = {false, false};
  int li = 0;
  for (Lua* lua : {&lua54, &luajit}) {
    lua_ok[li] = lua->start(reference.str(), "combat_reference") && lua->run(kSoulLinkReference, "soul_link_reference");
    ++li;
  }

  // Every row in rounds, the layer and the two interpreters in turn; each side's best round.
  constexpr int kRounds = 5;
  Rounds cpp[4], l54[4], ljit[4];
  const char* lua_fns[4] = {"bench_damage", "bench_cast", "bench_icetrap", "bench_soul_link"};
  const int64_t ops[4] = {kRolls, kCasts, kTraps, kTicks};
  for (int round = 0; round < kRounds; ++round) {
    cpp[0].add(time_cpp(kRolls, [&] {
      const double d = server::getAttackP(server, *w.combat(), 1) - server::getDefendP(server, *targets[0]->combat());
      server::damagelastchange(server, layer.env(), d, w, *targets[0], record);
    }));
    cpp[1].add(time_cpp(kCasts, [&] {
      w.combat()->setMP(100);
      server.skills().clear_cooldown(w, 121);
      server.input().client_use_skill(w, 121, targets[0]->getID());
    }));
    cpp[2].add(time_ice_trap(server, trap, kTraps));
    cpp[3].add(time_cpp(kTicks, [&] {
      (void)server::call(layer.hooks().gdGeneExtension, 20200, &server::GeneHooks::onUpdate, holder);
    }));
    for (int i = 0; i < 4; ++i) {
      if (lua_ok[0]) l54[i].add(lua54.time(lua_fns[i], ops[i]));
      if (lua_ok[1]) ljit[i].add(luajit.time(lua_fns[i], ops[i]));
    }
  }
  // The cast again with the layer's time clocked: its share of the cast.
  server.runner().clock_layer(true);
  const double clocked_cast = time_cpp(kCasts, [&] {
    w.combat()->setMP(100);
    server.skills().clear_cooldown(w, 121);
    server.input().client_use_skill(w, 121, targets[0]->getID());
  });
  const double layer_cast = static_cast<double>(server.runner().layer_ns()) / static_cast<double>(kCasts);
  server.runner().clock_layer(false);

  std::printf("%-34s %12s %12s %12s %10s %10s\n", "operation", "C++ ns/op", "Lua 5.4", "LuaJIT", "5.4/C++", "JIT/C++");
  const char* names[4] = {"damage roll", "three-target chain cast", "ice-trap cast among five players",
                          "soul-link tick"};
  for (int i = 0; i < 4; ++i) print_row({names[i], cpp[i].best(), l54[i].best(), ljit[i].best()});
  std::printf("each figure: the best of %d rounds, the layer and both interpreters timed in turn; the medians:\n", kRounds);
  for (int i = 0; i < 4; ++i) print_row({names[i], cpp[i].median(), l54[i].median(), ljit[i].median()});
  std::printf("soul-link tick: the layer keeps each record's amounts between ticks, checking the stamps of the\n"
              "  record, its list and its entries on every tick (read again after any change); Lua reads them each tick\n");
  std::printf("chain cast, clocked: %.1f ns, of which the layer's code %.1f ns (%.0f %%) and the stand-in's %.1f ns\n"
              "  (the layer's count includes the host calls it makes; the clock adds two reads per entry)\n",
              clocked_cast, layer_cast, 100 * layer_cast / clocked_cast, clocked_cast - layer_cast);
  return 0;
}
