// The shared store's operations, and beside them the same four operations as a plain table
// implementation in an embedded Lua 5.4, on the same keys.
#include <benchmark/benchmark.h>

#include <lua5.4/lua.hpp>

#include <filesystem>
#include <string>

#include "client/store/game_module_fun.h"
#include "client/store/hand_off.h"
#include "sim/client.h"

namespace {

namespace gmf = rpg::client::game_module_fun;
using rpg::Value;

rpg::sim::Client& started() {
  // The client is started on the first call and kept for the life of the process, so the store
  // benchmarks share one store and whatever an earlier one wrote is still in it. Callers fetch it
  // before their timed loop to keep the start-up out of the figures.
  static rpg::sim::Client* c = [] {
    auto* client = new rpg::sim::Client(RPG_BENCH_CONTENT);
    client->start();
    return client;
  }();
  return *c;
}

void BM_set_get_data(benchmark::State& state, const char* key) {
  auto& l = started().layer();
  // Both keys are built once here, so the loop times the store and not the making of its keys.
  const Value k(key), m("hero");
  double n = 0;
  for (auto _ : state) {
    // The value grows by one on each pass, so a write does not repeat the value stored just before
    // it.
    gmf::set_data(l, m, k, n += 1);
    benchmark::DoNotOptimize(gmf::get_data(l, m, k));
  }
}
BENCHMARK_CAPTURE(BM_set_get_data, plain_key, "level");
BENCHMARK_CAPTURE(BM_set_get_data, dotted_key, "prop.110");

void BM_sub_data(benchmark::State& state, bool hit) {
  auto& l = started().layer();
  // Creates the record ahead of the timing, so the same write inside the loop overwrites a field
  // that already exists.
  gmf::set_sub_data(l, "task", "current_task_list", 1001, "state", 2);
  // Nothing in this benchmark writes 9999. Both variants still write 1001 in the loop, so they
  // differ only in the read.
  const Value id = hit ? Value(1001) : Value(9999);
  for (auto _ : state) {
    gmf::set_sub_data(l, "task", "current_task_list", 1001, "state", 2);
    benchmark::DoNotOptimize(gmf::get_sub_data(l, "task", "current_task_list", id, "state"));
  }
}
BENCHMARK_CAPTURE(BM_sub_data, hit, true);
BENCHMARK_CAPTURE(BM_sub_data, miss, false);

void BM_dispatcher_event(benchmark::State& state) {
  auto& c = started();
  auto keep = c.layer().store();
  c.layer().store().notification = nullptr;
  c.layer().store().guide = nullptr;
  c.layer().store().tip = nullptr;
  for (auto _ : state) rpg::client::dispatcher_event(c.layer(), "ui_change");
  c.layer().store().notification = keep.notification;
}
BENCHMARK(BM_dispatcher_event);

void BM_save_module(benchmark::State& state) {
  auto& l = started().layer();
  // Writing the same 1000 ids again on a rerun replaces them, so the module does not grow between
  // runs.
  for (int i = 1; i <= 1000; ++i)
    gmf::set_sub_data(l, "benchData", "data_depend_pid", i, "already_enter_game", 1);
  auto path = (std::filesystem::temp_directory_path() / "rpg_store_bench.lua").string();
  for (auto _ : state) benchmark::DoNotOptimize(gmf::save_module(l, "benchData", path));
  std::filesystem::remove(path);
}
BENCHMARK(BM_save_module)->Unit(benchmark::kMicrosecond);

// The four store operations as a plain Lua table.
constexpr const char* kLuaStore = R"(
store = {}
local function k(x) if type(x) == "string" then return (string.gsub(x, "%.", "_")) end return x end
function set_data(m, key, v) if not (m and key and v) then return end
  local t = store[m] if not t then t = {} store[m] = t end t[k(key)] = v end
function get_data(m, key) if not (m and key) then return end
  local t = store[m] if t then return t[k(key)] end end
function set_sub_data(m, s, id, key, v) if not (m and s and id and key and v) then return end
  local t = store[m] if not t then t = {} store[m] = t end
  s, id = k(s), k(id) local u = t[s] if not u then u = {} t[s] = u end
  local r = u[id] if not r then r = {} u[id] = r end r[k(key)] = v end
function get_sub_data(m, s, id, key) if not (m and s and id and key) then return end
  local t = store[m] if not t then return end local u = t[k(s)] if not u then return end
  local r = u[k(id)] if r then return r[k(key)] end end
)";

lua_State* lua() {
  // One interpreter serves the Lua benchmarks, and its global store table keeps its contents from
  // one to the next.
  static lua_State* L = [] {
    lua_State* s = luaL_newstate();
    // The store's functions call type and string.gsub, which exist only once the standard
    // libraries are open.
    luaL_openlibs(s);
    if (luaL_dostring(s, kLuaStore) != LUA_OK) std::abort();
    return s;
  }();
  return L;
}

// The names and keys are pushed as C strings on each pass, so these figures include handing them
// to Lua, while the C++ counterpart holds its module name and key ready.
void BM_lua_set_get_data(benchmark::State& state, const char* key) {
  lua_State* L = lua();
  lua_Number n = 0;
  for (auto _ : state) {
    lua_getglobal(L, "set_data");
    lua_pushstring(L, "hero");
    lua_pushstring(L, key);
    lua_pushnumber(L, n += 1);
    lua_call(L, 3, 0);
    lua_getglobal(L, "get_data");
    lua_pushstring(L, "hero");
    lua_pushstring(L, key);
    lua_call(L, 2, 1);
    benchmark::DoNotOptimize(lua_tonumber(L, -1));
    // Takes off the one result. Without it the stack would grow by a slot per pass.
    lua_pop(L, 1);
  }
}
BENCHMARK_CAPTURE(BM_lua_set_get_data, plain_key, "level");
BENCHMARK_CAPTURE(BM_lua_set_get_data, dotted_key, "prop.110");

void BM_lua_sub_data(benchmark::State& state, bool hit) {
  lua_State* L = lua();
  const lua_Integer id = hit ? 1001 : 9999;
  for (auto _ : state) {
    lua_getglobal(L, "set_sub_data");
    lua_pushstring(L, "task");
    lua_pushstring(L, "current_task_list");
    lua_pushinteger(L, 1001);
    lua_pushstring(L, "state");
    lua_pushinteger(L, 2);
    lua_call(L, 5, 0);
    lua_getglobal(L, "get_sub_data");
    lua_pushstring(L, "task");
    lua_pushstring(L, "current_task_list");
    lua_pushinteger(L, id);
    lua_pushstring(L, "state");
    // For id 9999 the function returns nothing. The call asks for one result, so Lua supplies nil,
    // which lua_tonumber reads as 0, and the pop below still has a slot to remove.
    lua_call(L, 4, 1);
    benchmark::DoNotOptimize(lua_tonumber(L, -1));
    lua_pop(L, 1);
  }
}
BENCHMARK_CAPTURE(BM_lua_sub_data, hit, true);
BENCHMARK_CAPTURE(BM_lua_sub_data, miss, false);

}  // namespace
