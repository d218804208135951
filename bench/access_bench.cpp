// The client accessors against the two interpreters, in the same run: `g_get_item_name` on a
// hit (the sid taken in turn from eight shipped items), `g_get_anim_path` of a body on a kept
// path and on a first request (the kept path dropped before each call). The same work runs in
// Lua 5.4 and LuaJIT, opened from their shared libraries, over the same item catalogue (written
// out from the started client's `gdItems`): `(gdItems[sid] or {}).name or ""`, and a table of
// paths keyed by the joined text. One table is printed: operation, C++, Lua 5.4 and LuaJIT in ns
// per operation, and the ratios. Nothing is asserted.
//
// And the rich-text splitter and the generic path reader: `g_init_rich_string_count` of a
// 200-byte line with eight runs in the square-bracket form, and `get_prop` of a three-key path
// ("gdMaps", 1, "portals", 1), against a `string.find` loop with the pattern delimiters that
// keeps the pieces, and guarded indexing from `_G[name]` over the same maps.
#include <cstdio>
#include <string>
#include <utility>

#include "client/access/anim_paths.h"
#include "client/access/items.h"
#include "client/access/parse_prop.h"
#include "client/access/rich_text.h"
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

// Eight runs of 15 bytes, each after 10 bytes of plain text: 200 bytes.
std::string marked_line() {
  std::string s;
  const char letters[] = "rgbjyosc";
  for (int i = 0; i < 8; ++i) s += std::string("plain text") + "[" + letters[i] + "coloured run]";
  return s;
}

constexpr const char* kReadersReference = R"lua(
local colours = {
  r = {255, 0, 0}, g = {0, 255, 0}, b = {0, 150, 255}, j = {253, 168, 35}, y = {246, 255, 0},
  o = {255, 127, 0}, w = {255, 255, 255}, s = {60, 108, 172}, c = {0, 0, 0}, h = {90, 90, 90},
}
local white, black = colours.w, colours.c
local pieces = {}

local function split(s, dl, dr)
  pieces = {}
  local pattern = dl .. "(%a)(.-)" .. dr
  local pos = 1
  while true do
    local b, e, letter, text = string.find(s, pattern, pos)
    if not b then break end
    if b ~= 1 then pieces[#pieces + 1] = {string.sub(s, pos, b - 1), white} end
    pieces[#pieces + 1] = {text, colours[letter] or black}
    pos = e + 1
  end
  pieces[#pieces + 1] = {string.sub(s, pos), white}
  return #pieces
end

function bench_split(n, line)
  local count
  for _ = 1, n do count = split(line, "%[", "%]") end
  return count
end

local function get_prop(name, ...)
  local t = _G[name]
  if type(t) ~= "table" then return 0 end
  for i = 1, select("#", ...) do
    if type(t) ~= "table" then return 0 end
    t = t[(select(i, ...))]
    if not t then return 0 end
  end
  return t
end

function bench_get_prop(n)
  local v
  for _ = 1, n do v = get_prop("gdMaps", 1, "portals", 1) end
  return v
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

  // The splitter and the path reader.
  constexpr int64_t kSplits = 500000, kReads = 2000000;
  const std::string line = marked_line();
  const Value text(line), left("%["), right("%]");
  const double cpp_split = time_cpp(kSplits, [&] { (void)cf::g_init_rich_string_count(layer, text, left, right); });
  const Value table("gdMaps");
  const Value path[] = {Value(1), Value("portals"), Value(1)};
  const double cpp_read = time_cpp(kReads, [&] { (void)client::parse_prop::get_prop(layer, table, path); });
  // The same maps for the interpreters, and the line (plain ASCII) as a global.
  const std::string maps =
      write_assignment("gdMaps", client.env().get("gdMaps"), {.pretty = false}) + "\nbench_line = \"" + line + "\"";
  double r54[2] = {0, 0}, rjit[2] = {0, 0};
  Lua readers54("Lua 5.4", RPG_LUA54_LIBRARY, false), readersjit("LuaJIT", RPG_LUAJIT_LIBRARY, true);
  for (auto [lua, out] : {std::pair{&readers54, r54}, std::pair{&readersjit, rjit}}) {
    if (!lua->start(maps, "gdMaps") || !lua->run(kReadersReference, "readers_reference")) continue;
    if (!lua->run("bench_split_line = function(n) return bench_split(n, bench_line) end", "line")) continue;
    out[0] = lua->time("bench_split_line", kSplits);
    out[1] = lua->time("bench_get_prop", kReads);
  }

  std::printf("%-34s %12s %12s %12s %10s %10s\n", "operation", "C++ ns/op", "Lua 5.4", "LuaJIT", "5.4/C++", "JIT/C++");
  const char* names[3] = {"g_get_item_name, a hit", "g_get_anim_path, a kept path", "g_get_anim_path, a first request"};
  const double cpp[3] = {cpp_name, cpp_kept, cpp_first};
  for (int k = 0; k < 3; ++k) print_row(BenchRow{names[k], cpp[k], l54[k], ljit[k]});
  print_row(BenchRow{"split, 200 bytes, eight runs", cpp_split, r54[0], rjit[0]});
  print_row(BenchRow{"get_prop, a three-key path", cpp_read, r54[1], rjit[1]});
  return 0;
}
