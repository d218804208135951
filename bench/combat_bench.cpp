// The combat arithmetic against the two interpreters, in the same run: one damage roll (attack
// roll with luck, defence roll and the final damage step between two stand-in entities), one
// three-target chain cast through the stand-in server (the cooldown cleared between casts) and one
// ice-trap cast among five players (the traps it placed removed between casts). The
// same arithmetic on plain tables, bench/lua/combat_reference.lua, runs in Lua 5.4 and LuaJIT,
// opened from their shared libraries (they export the same names). One table is printed:
// operation, C++, Lua 5.4 and LuaJIT in ns per operation, and the ratios. Nothing is asserted.
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "server/api/scene.h"
#include "server/combat/formulas.h"
#include "server/combat/skill_extension.h"
#include "server/hooks/server_layer.h"
#include "sim/server.h"
#include "sim/server_core.h"

namespace {

using Clock = std::chrono::steady_clock;

struct lua_State;

class Lua {
 public:
  Lua(const char* name, const char* path, bool jit) : name_(name), jit_(jit) {
    lib_ = path ? dlopen(path, RTLD_NOW | RTLD_LOCAL) : nullptr;
    if (!lib_) return;
    newstate_ = sym<lua_State* (*)()>("luaL_newstate");
    openlibs_ = sym<void (*)(lua_State*)>("luaL_openlibs");
    load_ = sym<int (*)(lua_State*, const char*, size_t, const char*, const char*)>("luaL_loadbufferx");
    tolstring_ = sym<const char* (*)(lua_State*, int, size_t*)>("lua_tolstring");
    close_ = sym<void (*)(lua_State*)>("lua_close");
    if (jit) pcall_jit_ = sym<int (*)(lua_State*, int, int, int)>("lua_pcall");
    else pcall_k_ = sym<int (*)(lua_State*, int, int, int, intptr_t, void*)>("lua_pcallk");
  }
  ~Lua() {
    if (L_) close_(L_);
    if (lib_) dlclose(lib_);
  }
  bool ok() const { return lib_ && newstate_ && openlibs_ && load_ && close_ && (pcall_jit_ || pcall_k_); }
  const char* name() const { return name_; }
  bool start(const std::string& reference) {
    if (!ok()) return false;
    L_ = newstate_();
    openlibs_(L_);
    return run(reference, "combat_reference");
  }
  bool run(const std::string& text, const char* chunk) {
    int rc = load_(L_, text.data(), text.size(), chunk, "t");
    if (rc == 0) rc = jit_ ? pcall_jit_(L_, 0, 0, 0) : pcall_k_(L_, 0, 0, 0, 0, nullptr);
    if (rc != 0) std::fprintf(stderr, "%s: %s\n", name_, tolstring_(L_, -1, nullptr));
    return rc == 0;
  }
  // ns per operation of `fn(n)`.
  double time(const char* fn, int64_t n) {
    if (!L_) return 0;
    const std::string call = std::string(fn) + "(" + std::to_string(n) + ")";
    const auto t0 = Clock::now();
    if (!run(call, fn)) return 0;
    return std::chrono::duration<double, std::nano>(Clock::now() - t0).count() / static_cast<double>(n);
  }

 private:
  template <class F>
  F sym(const char* s) {
    return reinterpret_cast<F>(dlsym(lib_, s));
  }
  const char* name_;
  bool jit_;
  void* lib_ = nullptr;
  lua_State* L_ = nullptr;
  lua_State* (*newstate_)() = nullptr;
  void (*openlibs_)(lua_State*) = nullptr;
  int (*load_)(lua_State*, const char*, size_t, const char*, const char*) = nullptr;
  const char* (*tolstring_)(lua_State*, int, size_t*) = nullptr;
  void (*close_)(lua_State*) = nullptr;
  int (*pcall_jit_)(lua_State*, int, int, int) = nullptr;
  int (*pcall_k_)(lua_State*, int, int, int, intptr_t, void*) = nullptr;
};

template <class F>
double time_cpp(int64_t n, F&& f) {
  const auto t0 = Clock::now();
  for (int64_t i = 0; i < n; ++i) f();
  return std::chrono::duration<double, std::nano>(Clock::now() - t0).count() / static_cast<double>(n);
}

void fighter(rpg::sim::SimEntity& e) {
  e.combat()->set_vitals(1e12, 100);
  for (const auto& [code, v] : {std::pair<int32_t, double>{5, 80}, {6, 120}, {11, 3}, {12, 9}})
    e.combat()->setProps(code, v);
}

// ns per ice-trap cast of a boss among five players on a map of their own (map 3), each cast's
// traps removed after it.
double time_ice_trap(rpg::sim::Server& server, rpg::server::ServerLayer& layer, int64_t n) {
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
  if (!ice || !ice->onExecuteArea) return 0;
  return time_cpp(n, [&] {
    const server::EntityId first = server.core().peek_entity_id();
    (void)ice->onExecuteArea(boss, map, 20, 20, *record, server::kTagMain);
    const server::EntityId last = server.core().peek_entity_id();
    for (server::EntityId id = first; id < last; ++id) map.rmvEntity(id);
  });
}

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

  constexpr int64_t kRolls = 200000, kCasts = 50000, kTraps = 20000;
  const double cpp_roll = time_cpp(kRolls, [&] {
    const double d = server::getAttackP(server, *w.combat(), 1) - server::getDefendP(server, *targets[0]->combat());
    server::damagelastchange(server, layer.env(), d, w, *targets[0], record);
  });
  const double cpp_cast = time_cpp(kCasts, [&] {
    w.combat()->setMP(100);
    server.skills().clear_cooldown(w, 121);
    server.input().client_use_skill(w, 121, targets[0]->getID());
  });
  const double cpp_trap = time_ice_trap(server, layer, kTraps);

  Lua lua54("Lua 5.4", RPG_LUA54_LIBRARY, false), luajit("LuaJIT", RPG_LUAJIT_LIBRARY, true);
  double l54[3] = {0, 0, 0}, ljit[3] = {0, 0, 0};
  for (auto [lua, out] : {std::pair{&lua54, l54}, std::pair{&luajit, ljit}}) {
    if (!lua->start(reference.str())) continue;
    out[0] = lua->time("bench_damage", kRolls);
    out[1] = lua->time("bench_cast", kCasts);
    out[2] = lua->time("bench_icetrap", kTraps);
  }

  std::printf("%-34s %12s %12s %12s %10s %10s\n", "operation", "C++ ns/op", "Lua 5.4", "LuaJIT", "5.4/C++", "JIT/C++");
  const char* names[3] = {"damage roll", "three-target chain cast", "ice-trap cast among five players"};
  const double cpp[3] = {cpp_roll, cpp_cast, cpp_trap};
  for (int i = 0; i < 3; ++i)
    std::printf("%-34s %12.1f %12.1f %12.1f %10.2f %10.2f\n", names[i], cpp[i], l54[i], ljit[i], l54[i] / cpp[i],
                ljit[i] / cpp[i]);
  return 0;
}
