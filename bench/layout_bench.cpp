// The layout accessors against the two interpreters, in the same run and over the same layout
// files: `get_layout_label` and `get_layout_string` per call on the shipped content, for an entry
// that is there, a key the section lacks and a module name that names no module. Our side reads a
// started stand-in client; Lua 5.4 and LuaJIT (opened from their shared libraries) run the same
// layout files and a `get_layout_data` path walk with the accessors over it, one walk per value as
// ours does. One table is printed: case, ns per call of each, and the ratios. Nothing is asserted.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_lua.h"
#include "client/layout/layout.h"
#include "client/startup/client_modules.h"
#include "core/loader.h"
#include "sim/client.h"

namespace {

using rpg::Value;
using rpg::bench::Lua;
using rpg::bench::time_cpp;

// The accessors as plain Lua over the layout tables, and one timing loop per case.
constexpr const char* kReference = R"lua(
function init_table_safely(t) if type(t) == "table" then return t end return {} end

function get_layout_data(module, ...)
  local t = _G["layout_" .. module]
  for i = 1, select("#", ...) do
    if type(t) ~= "table" then return nil end
    t = t[select(i, ...)]
  end
  return t
end

local function value(v, default) if v == nil then return default end return v end

function get_layout_string(module, key)
  return value(get_layout_data(module, "str", key), "")
end

function get_layout_label(module, key)
  local function f(name, default) return value(get_layout_data(module, "label", key, name), default) end
  return f("text", ""), f("font", ""), f("size", 0), f("align", 1), f("w", 0), f("h", 0),
         f("r", 255), f("g", 255), f("b", 255), f("ax", 0.5), f("ay", 0.5), f("x", 0), f("y", 0)
end

local function loop(fn, module, key)
  return function(n) for _ = 1, n do fn(module, key) end end
end
bench_label_hit = loop(get_layout_label, "common", "floatContent")
bench_label_missing = loop(get_layout_label, "common", "noSuchLabel")
bench_label_module = loop(get_layout_label, "nowhere", "floatContent")
bench_string_hit = loop(get_layout_string, "login", "waitInQueueStr")
bench_string_missing = loop(get_layout_string, "login", "noSuchText")
bench_string_module = loop(get_layout_string, "nowhere", "waitInQueueStr")
)lua";

struct Case {
  const char* name;
  const char* lua_fn;
  bool label;
  const char* module;
  const char* key;
};

}  // namespace

int main() {
  using namespace rpg;
  sim::Client client(RPG_BENCH_CONTENT);
  client.start();
  client::ClientLayer& layer = client.layer();

  // The layout files the start-up reads, in its order.
  std::vector<std::pair<std::string, std::string>> files;
  for (const client::ClientModule& m : client::client_modules())
    if (m.group.list == client::StartList::Layout && m.has_content) {
      const std::string path = std::string(RPG_BENCH_CONTENT) + "/" + std::string(m.path) + ".lua";
      files.emplace_back(path, read_file(path));
    }

  Lua lua54("Lua 5.4", RPG_LUA54_LIBRARY, false), luajit("LuaJIT", RPG_LUAJIT_LIBRARY, true);
  std::vector<Lua*> peers;
  for (Lua* lua : {&lua54, &luajit}) {
    bool ready = lua->start(kReference, "layout_reference");
    for (const auto& [path, text] : files) ready = ready && lua->run(text, path.c_str());
    if (ready) peers.push_back(lua);
    else std::printf("(%s not available)\n", lua->name());
  }

  const Case cases[] = {
      {"label, entry there", "bench_label_hit", true, "common", "floatContent"},
      {"label, key missing", "bench_label_missing", true, "common", "noSuchLabel"},
      {"label, no such module", "bench_label_module", true, "nowhere", "floatContent"},
      {"string, entry there", "bench_string_hit", false, "login", "waitInQueueStr"},
      {"string, key missing", "bench_string_missing", false, "login", "noSuchText"},
      {"string, no such module", "bench_string_module", false, "nowhere", "waitInQueueStr"},
  };
  constexpr int64_t kCalls = 500000;
  std::printf("%-26s %12s %12s %12s %10s %10s\n", "case", "C++ ns/call", "Lua 5.4", "LuaJIT", "5.4/C++", "JIT/C++");
  for (const Case& c : cases) {
    const Value module(c.module), key(c.key);
    const double cpp = c.label ? time_cpp(kCalls, [&] { (void)client::get_layout_label(layer, module, key); })
                               : time_cpp(kCalls, [&] { (void)client::get_layout_string(layer, module, key); });
    double l54 = 0, jit = 0;
    for (Lua* lua : peers) (lua == &lua54 ? l54 : jit) = lua->time(c.lua_fn, kCalls);
    std::printf("%-26s %12.1f %12.1f %12.1f %10.2f %10.2f\n", c.name, cpp, l54, jit, l54 / cpp, jit / cpp);
  }
  return 0;
}
