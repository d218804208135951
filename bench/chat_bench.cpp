// The chat builder against the two interpreters, in the same run: `cb_build_chat_msg` of one
// 120-byte system line holding five tokens (a name, an item, a scene, an NPC and an emoticon),
// per line, into a receiver that counts the steps. Lua 5.4 and LuaJIT (opened from their shared
// libraries) build the same line with the same grammar on `string.find`; before timing, each
// side's steps are written out and compared, and the table says whether they are equal. One
// table is printed: case, ns per line of each, and the ratios. Nothing is asserted.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_lua.h"
#include "client/access/chat_builder.h"
#include "sim/client.h"

namespace {

using rpg::Value;
using rpg::bench::Lua;
using rpg::bench::time_cpp;

constexpr const char* kLine =
    "Hi [player:1001,Ann] has [item:30001,1,555] at [scene:1004], ask [npc:39] [emoticons:05] now for the dungeon "
    "run, come!!";

// The builder as plain Lua, a receiver writing the steps out and one timing loop.
constexpr const char* kReference = R"lua(
local find, sub, gmatch = string.find, string.sub, string.gmatch
local keys = {emoticons = 4, item = 7, scene = 8, npc = 9, monster = 10, activity = 11, position = 12,
              player = 5, team = 13}
local function ids(list)
  local t = {}
  for d in gmatch(list, "%d+") do t[#t + 1] = tonumber(d) end
  return t
end
local function label(r, ct, text) if text ~= "" then r(3, ct, text) end end

local function send_chat_text(r, ct, text)
  local p, pos = 1, 1
  while true do
    local s, e, key, list, rest = find(text, "%[%s*(%a+)%s*:%s*([%d, ]+)(.-)%s*%]", pos)
    if not s then break end
    local code = keys[key]
    if not ((code == 5 or code == 13) and ct ~= 1) then
      label(r, ct, sub(text, p, s - 1))
      if code == 4 then r(4, ct, "emoticons" .. list, "chat")
      elseif code == 5 then local t = ids(list) r(5, ct, rest, t[1])
      elseif code == 13 then local t = ids(list) r(13, ct, "“同意”", t[1])
      elseif code then local t = ids(list) r(code, ct, t[1], t[2], t[3]) end
      p = e + 1
    end
    pos = e + 1
  end
  label(r, ct, sub(text, p))
end

function build_chat_msg(ct, pid, name, gender, vip, text, r)
  r(1)
  r(4, ct, "channelIcon" .. ct, "chat")
  if (ct == 6 or ct == 8) and pid < 0 then label(r, ct, "您对") end
  if ct ~= 1 and name ~= "" then
    if ct == 8 then r(4, ct, "logo", "chat") r(20, ct, name, pid)
    else
      r(5, ct, name, pid)
      r(6, ct, gender == 2 and "chat_icon_girl.png" or "chat_icon_boy.png")
      if vip > 0 then r(4, ct, "vip" .. vip, "common") end
    end
  end
  if ct == 6 or ct == 8 then label(r, ct, pid < 0 and "说" or "对您说") end
  send_chat_text(r, ct, text)
  r(2, ct)
end

steps = 0
local function count() steps = steps + 1 end
function written(ct, text)
  local out = {}
  build_chat_msg(ct, 7, "Ann", 2, 3, text, function(...)
    local v = {}
    for i = 1, select("#", ...) do v[i] = tostring((select(i, ...))) end
    out[#out + 1] = table.concat(v, "|")
  end)
  return table.concat(out, "\n")
end
function bench_line(n) for _ = 1, n do build_chat_msg(1, 7, "Ann", 2, 3, LINE, count) end end
)lua";

}  // namespace

int main() {
  using namespace rpg;
  sim::Client client(RPG_BENCH_CONTENT);
  client.start();
  client::ClientLayer& layer = client.layer();
  namespace cf = client::chat_func;

  // Our steps written out as the reference writes its own.
  std::string ours;
  const cf::StepReceiver writer = [&](std::span<const Value> v) {
    if (!ours.empty()) ours += "\n";
    for (size_t i = 0; i < v.size(); ++i) {
      if (i) ours += '|';
      ours += v[i].is_nil() ? std::string("nil") : to_display(v[i]);
    }
  };
  cf::cb_build_chat_msg(layer, Value(1), Value(7), Value("Ann"), Value(2), Value(3), Value(kLine), &writer);

  const std::string line_global = std::string("LINE = [==[") + kLine + "]==]";
  const std::string compare = "local w = written(1, LINE)\nif w ~= [==[" + ours +
                              "]==] then error('the steps differ:\\n' .. w) end";
  Lua lua54("Lua 5.4", RPG_LUA54_LIBRARY, false), luajit("LuaJIT", RPG_LUAJIT_LIBRARY, true);
  std::vector<Lua*> peers;
  for (Lua* lua : {&lua54, &luajit}) {
    if (lua->start(kReference, "chat_reference") && lua->run(line_global, "line")) {
      peers.push_back(lua);
      std::printf("%s: steps %s\n", lua->name(), lua->run(compare, "compare") ? "equal" : "DIFFER");
    } else {
      std::printf("(%s not available)\n", lua->name());
    }
  }

  int64_t steps = 0;
  const cf::StepReceiver counting = [&](std::span<const Value>) { ++steps; };
  constexpr int64_t kLines = 200000;
  const Value type(1), pid(7), name("Ann"), gender(2), vip(3), text(kLine);
  const double cpp = time_cpp(kLines, [&] { cf::cb_build_chat_msg(layer, type, pid, name, gender, vip, text, &counting); });
  double l54 = 0, jit = 0;
  for (Lua* lua : peers) (lua == &lua54 ? l54 : jit) = lua->time("bench_line", kLines);
  std::printf("%-34s %12s %12s %12s %10s %10s\n", "case", "C++ ns/line", "Lua 5.4", "LuaJIT", "5.4/C++", "JIT/C++");
  rpg::bench::print_row({"120-byte system line, 5 tokens", cpp, l54, jit});
  std::printf("(%lld steps per line)\n", static_cast<long long>(steps / kLines));
  return 0;
}
