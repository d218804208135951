// The client accessors against the two interpreters, in the same run: `g_get_item_name` on a
// hit (the sid taken in turn from eight shipped items), `g_get_anim_path` of a body on a kept
// path and on a first request (the kept path dropped before each call). The same work runs in
// Lua 5.4 and LuaJIT, opened from their shared libraries, over the same item catalogue (written
// out from the started client's `gdItems`): `(gdItems[sid] or {}).name or ""`, and a table of
// paths keyed by the joined text. One table is printed: operation, C++, Lua 5.4 and LuaJIT in ns
// per operation, and the ratios. Nothing is asserted.
#include <cstdio>
#include <string>
#include <utility>

#include "client/access/anim_paths.h"
#include "client/access/items.h"
#include "bench_lua.h"
#include "sim/client.h"
#include "table/text.h"

namespace {

using rpg::bench::BenchRow;
using rpg::bench::Lua;
using rpg::bench::print_row;
using rpg::bench::time_cpp;

constexpr int64_t kSids[] = {2, 9, 30099, 30104, 60000, 60182, 70167, 87101};
constexpr int kSidCount = 8;

constexpr const char* kAccessReference = R"lua(
local sids = {2, 9, 30099, 30104, 60000, 60182, 70167, 87101}

function bench_item_name(n)
  local name
  for i = 1, n do
    local sid = sids[i % 8 + 1]
    name = (gdItems[sid] or {}).name or ""
  end
  return name
end

local paths = {}
local function anim_path(t, id, s)
  local key = t .. "_" .. id .. "_" .. s
  local p = paths[key]
  if p then return p end
  local art = "m_000"
  if id > 0 then
    local d = gdItems[id]
    if d and d.anim then art = d.anim end
  elseif id == -2 then
    art = "f_000"
  end
  p = "data-a/animation/cloth/" .. art .. "_" .. s
  paths[key] = p
  return p
end

function bench_path_kept(n)
  local p
  for _ = 1, n do p = anim_path(1, 60182, 0) end
  return p
end

function bench_path_first(n)
  local p
  for _ = 1, n do
    paths["1_60182_0"] = nil
    p = anim_path(1, 60182, 0)
  end
  return p
end
)lua";

}  // namespace

int main() {
  using namespace rpg;
  sim::Client client(RPG_BENCH_CONTENT);
  client.start();
  client::ClientLayer& layer = client.layer();
  namespace cf = client::common_fun;

  constexpr int64_t kNames = 2000000, kKept = 2000000, kFirst = 500000;
  int i = 0;
  const double cpp_name = time_cpp(kNames, [&] {
    (void)cf::g_get_item_name(layer, Value(kSids[++i % kSidCount]));
  });
  const Value type(1), id(60182), state(0);
  (void)cf::g_get_anim_path(layer, type, id, state);
  const double cpp_kept = time_cpp(kKept, [&] { (void)cf::g_get_anim_path(layer, type, id, state); });
  const double cpp_first = time_cpp(kFirst, [&] {
    layer.access().anim_paths.clear();
    (void)cf::g_get_anim_path(layer, type, id, state);
  });

  // The same catalogue for the interpreters: the started client's gdItems, written as table text.
  const std::string catalogue = write_assignment("gdItems", client.env().get("gdItems"), {.pretty = false});
  Lua lua54("Lua 5.4", RPG_LUA54_LIBRARY, false), luajit("LuaJIT", RPG_LUAJIT_LIBRARY, true);
  double l54[3] = {0, 0, 0}, ljit[3] = {0, 0, 0};
  for (auto [lua, out] : {std::pair{&lua54, l54}, std::pair{&luajit, ljit}}) {
    if (!lua->start(catalogue, "gdItems") || !lua->run(kAccessReference, "access_reference")) continue;
    out[0] = lua->time("bench_item_name", kNames);
    out[1] = lua->time("bench_path_kept", kKept);
    out[2] = lua->time("bench_path_first", kFirst);
  }

  std::printf("%-34s %12s %12s %12s %10s %10s\n", "operation", "C++ ns/op", "Lua 5.4", "LuaJIT", "5.4/C++", "JIT/C++");
  const char* names[3] = {"g_get_item_name, a hit", "g_get_anim_path, a kept path", "g_get_anim_path, a first request"};
  const double cpp[3] = {cpp_name, cpp_kept, cpp_first};
  for (int k = 0; k < 3; ++k) print_row(BenchRow{names[k], cpp[k], l54[k], ljit[k]});
  return 0;
}
