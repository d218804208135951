// The client's event hand-off with its three real handlers (the notices, the guide, the tip hook)
// against the two interpreters, in the same run: per event handed over by the native side, one
// event that all three ignore, one confirmed touch moving the skill guide one step, and one
// level-up to 11 opening the pet guide's preview. The same lookups and store writes on plain
// tables run in Lua 5.4 and LuaJIT, opened from their shared libraries (they export the same
// names): the text kept below. Both sides play the native dispatcher alike: each raised event is
// recorded with a copy of its record and of store module "guide", and the records are emptied after
// each event. One table is printed: operation, C++, Lua 5.4 and LuaJIT in ns per operation, and
// the ratios. Nothing is asserted.
#include <cstdio>

#include "bench_lua.h"
#include "client/client_layer.h"
#include "client/guide/guide_panel.h"
#include "client/store/game_module_fun.h"
#include "sim/client.h"

namespace {

using rpg::bench::BenchRow;
using rpg::bench::Lua;
using rpg::bench::print_row;
using rpg::bench::time_cpp;

// Lua::start runs this text once, which leaves three global functions, bench_ignored, bench_touch
// and bench_level_up; everything else stays local to the chunk. Each loops n times inside the
// interpreter, so compiling the short call text is spread over all n events. native_event writes
// the event record and calls listener, where guide picks a handler by onHVEvent[state][name] and
// does nothing if there is none. dispatch goes to native_dispatcher and not back to listener, so
// raised events are recorded without re-entering the guide. set_data and set_sub_data skip nil and
// false, so such a write leaves the earlier value in place.
constexpr const char* kGuideReference = R"lua(
local store = {}
local function key_of(k)
  if type(k) == "string" and k:find(".", 1, true) then return (k:gsub("%.", "_")) end
  return k
end
local function set_data(m, k, v)
  if v == nil or v == false then return end
  local t = store[m]
  if not t then t = {}; store[m] = t end
  t[key_of(k)] = v
end
local function get_data(m, k) local t = store[m]; return t and t[key_of(k)] end
local function set_sub_data(m, s, id, k, v)
  if v == nil or v == false then return end
  local t = store[m]; if not t then t = {}; store[m] = t end
  s = key_of(s); local st = t[s]; if not st then st = {}; t[s] = st end
  id = key_of(id); local r = st[id]; if not r then r = {}; st[id] = r end
  r[key_of(k)] = v
end
local function get_sub_data(m, s, id, k)
  local t = store[m]; t = t and t[key_of(s)]; t = t and t[key_of(id)]; return t and t[key_of(k)]
end
local fields = {"source", "target", "value_1", "value_2", "value_3", "value_4", "value_5"}
local recorded = {}
-- the native dispatcher: the record and module "guide" copied, in call order
local function native_dispatcher(name)
  local rec = {}
  for i = 1, 7 do rec[fields[i]] = get_sub_data("event", name, 1, fields[i]) end
  local copy, g = {}, store.guide
  if g then for k, v in pairs(g) do copy[k] = v end end
  recorded[#recorded + 1] = {name, rec, copy}
end
local function dispatch(name, ...)
  local v = {...}
  for i = 1, 7 do set_sub_data("event", name, 1, fields[i], v[i]) end
  native_dispatcher(name)
end
local function read_record(name)
  local r = {}
  for i = 1, 7 do
    local v = get_sub_data("event", name, 1, fields[i])
    if v == nil then v = i <= 2 and "" or 0 end
    r[i] = v
  end
  return r
end
local function size(v) return tonumber(v) or 0 end

-- the notices: only result codes and, in a scene, change codes
local function notices(name)
  if name == "msg_finish" or name == "ui_notify" then return end
  if name == "msg_change" and get_data("scene", "has_enter_scene") ~= 1 then return end
end

-- the guide
local state = "normal"
local function hide() store.guide = nil; dispatch("lgc_guide", "hvguide", "GuidePanel", "hide") end
local function reset() hide(); state = "normal" end
local function show(t) set_data("guide", "guide_type", t); dispatch("lgc_guide", "hvguide", "GuidePanel", "show") end
local function draw(s)
  set_data("guide", "function_area_x", s[1]); set_data("guide", "function_area_y", s[2])
  set_data("guide", "function_area_w", s[3]); set_data("guide", "function_area_h", s[4])
  set_data("guide", "arrow_direction", s[5]); set_data("guide", "arrow_board_w", s[6])
  set_data("guide", "arrow_board_h", s[7]); set_data("guide", "arrow_board_x", s[8])
  set_data("guide", "arrow_board_y", s[9]); set_data("guide", "arrow_note", s[10])
  show(s[11])
end
local guides = {skill_prop = {
  {0, 636, 117, 114, 1, 120, 60, 210, 693, "点击角色头像", 10, "funcGuide"},
  {1209, 291, 78, 88, 3, 160, 60, 1089, 335, "点击打开技能页面", 10, "funcGuide"},
  {786, 420, 90, 90, 3, 160, 60, 666, 465, "点击选择技能", 10, "funcGuide"},
  {549, 256, 80, 40, 3, 160, 60, 429, 276, "点击加入技能", 10, "funcGuide"},
  {30, 575, 89, 48, 1, 160, 60, 240, 599, "点击打开道具", 10, "funcGuide"},
  {115, 402, 90, 90, 1, 160, 60, 325, 447, "点击选择快捷栏", 10, "funcGuide"},
  {761, 479, 80, 80, 0, 160, 60, 801, 400, "点击选择物品", 10, "funcGuide"},
  {601, 409, 80, 40, 0, 160, 60, 641, 330, "点击替换物品", 10, "funcGuideEndNul"}}}
local open_list = {{"ji_neng", 0}, {"li_bao", 10}, {"chong_wu", 11}, {"zhuang_bei_qiang_hua", 21},
  {"zhuang_bei_jian_ding", 31}, {"hang_hui", 36}, {"zhuang_bei_sheng_ji", 41}, {"hun_shi", 42},
  {"huan_wu_qi_ling", 44}, {"he_cheng", 46}, {"shu_xing_zhuan_yi", 47}, {"zhuan_sheng", 70}}
local gift_bag = {[10] = -30006, [20] = -30007, [30] = 30008, [35] = 30009, [40] = 30010, [45] = 30011,
  [50] = 30012, [55] = 30013, [60] = 30014}
local copy_notify = {[1000] = 35, [1001] = 40, [1002] = 37, [1004] = 42, [1005] = 45, [1006] = 50,
  [1007] = 55, [1008] = 48, [1009] = 60, [1030] = 65}
local function main_line()
  for _, list in ipairs({"current_task_list", "access_task_list"}) do
    local t = get_data("task", list)
    if type(t) == "table" then for id, r in pairs(t) do if type(r) == "table" and r.line == 1 then return id end end end
  end
  return 0
end
local function level_up(r)
  if size(get_data("hero", "prop_110")) > 0 or size(r[4]) <= 0 then return end
  local lv = get_data("hero", "level"); if lv == nil then return end
  lv = size(lv)
  if size(main_line()) > 40 and gift_bag[lv] then end
  for _, f in ipairs(open_list) do
    if f[2] == lv and lv > 0 then
      reset(); set_data("guide", "value_1", f[1]); dispatch("ui_open", "guide:showNewFuncPre", "", 0)
      state = "funcConfirm"
      break
    end
  end
  for k, l in pairs(copy_notify) do if l == lv then dispatch("ui_open", "guide:showDungeonNoteIfNeed", "GameUI", "CopyNotifyTipPanel", k); break end end
end
local function step_on()
  local g = guides[get_data("guide", "value_1")]
  local n = get_data("guide", "value_2")
  if g and type(n) == "number" and n % 1 == 0 and g[n + 1] then
    set_data("guide", "value_2", n + 1); draw(g[n + 1]); state = g[n + 1][12]
  else reset() end
end
local onHVEvent = {
  normal = {msg_change = function(r) if r[1] == "HandleMessageUpdPlayerLvlExpNotify" then level_up(r) end end,
            ui_open = function() end, ui_close = function() end},
  funcGuide = {lgc_guide = function(r) if r[1] == "GuidePanel::ccTouchBegan" and r[3] == "Yes" then step_on() end end,
               ui_close = function() end, ui_finish = function() end, msg_change = function() end},
  funcConfirm = {ui_close = function() end},
}
local function guide(name)
  local h = onHVEvent[state][name]
  if h then h(read_record(name)) end
end
-- the tip hook
local function tip(name)
  if name ~= "ui_change" then return end
  if get_sub_data("event", name, 1, "source") == "test_tip" then dispatch("ui_tip", "", "", 1, 0, 0, 0, 0) end
end
local function listener(name) notices(name); guide(name); tip(name) end
local function native_event(name, source, v1, v2)
  set_sub_data("event", name, 1, "source", source)
  set_sub_data("event", name, 1, "value_1", v1)
  set_sub_data("event", name, 1, "value_2", v2)
  listener(name)
  recorded = {}
end

set_data("hero", "pid", 7)
function bench_ignored(n)
  state = "normal"
  for _ = 1, n do native_event("ui_refresh", "MainPanel") end
end
function bench_touch(n)
  for _ = 1, n do
    state = "funcGuide"; set_data("guide", "value_1", "skill_prop"); set_data("guide", "value_2", 1)
    native_event("lgc_guide", "GuidePanel::ccTouchBegan", "Yes")
  end
end
function bench_level_up(n)
  set_data("hero", "level", 11)
  for _ = 1, n do state = "normal"; native_event("msg_change", "HandleMessageUpdPlayerLvlExpNotify", nil, 1) end
end
)lua";

}  // namespace

// The C++ cases run first, then the same three in each interpreter, and the table comes last. The
// exit code is 0 even when an interpreter could not be started.
int main() {
  using namespace rpg;
  namespace gmf = client::game_module_fun;
  sim::Client client(RPG_BENCH_CONTENT);
  client.start();
  // Matches set_data("hero", "pid", 7) at the end of the Lua text, so both sides begin with the
  // same hero field.
  client.set_hero("pid", 7);
  // Drops what the setup recorded, so the first timed pass starts from empty records like the
  // later ones.
  client.clear_records();
  client::ClientLayer& layer = client.layer();

  // One count for both sides, since each result is the total time divided by it: 0.2 s in all
  // gives 1000 ns per operation.
  constexpr int64_t kEvents = 200000;
  // Runs before the other two cases change the guide mode; the Lua counterpart sets its state to
  // normal itself.
  const double cpp_ignored = time_cpp(kEvents, [&] {
    client.native_event("ui_refresh", {.source = "MainPanel"});
    // Part of the timed work, as native_event in the Lua text also empties its list after each
    // event. Without it the records would pile up over the whole run.
    client.clear_records();
  });
  // Every pass starts again from step 1. In the Lua text a touch with value_2 at 1 draws row 2,
  // stores 2 and stays in funcGuide. Without the reset, later touches would walk on to row 8,
  // whose state funcGuideEndNul has no entry in onHVEvent.
  const double cpp_touch = time_cpp(kEvents, [&] {
    layer.guide_mode() = client::GuideMode::funcGuide;
    gmf::set_data(layer, "guide", "value_1", "skill_prop");
    gmf::set_data(layer, "guide", "value_2", 1);
    // Both strings matter: the Lua handler moves on when the source is this one and value_1 is
    // exactly "Yes", and otherwise leaves the step as it is.
    client.native_event("lgc_guide", {.source = "GuidePanel::ccTouchBegan", .value_1 = "Yes"});
    client.clear_records();
  });
  // Set once, outside the timing, because the event reads the level without changing it. In the
  // Lua tables 11 matches chong_wu in open_list and nothing in copy_notify, so one preview opens
  // and no dungeon notice.
  client.set_hero("level", 11);
  const double cpp_level = time_cpp(kEvents, [&] {
    // Opening the preview leaves the guide in funcConfirm, which has no msg_change handler in the
    // Lua text. Without this line the later events would be ignored and the average would come out
    // far too low.
    layer.guide_mode() = client::GuideMode::normal;
    // value_2 has to be above zero, or level_up in the Lua text returns before it looks at the
    // level.
    client.native_event("msg_change", {.source = "HandleMessageUpdPlayerLvlExpNotify", .value_2 = 1});
    client.clear_records();
  });

  // The flag selects the protected call: LuaJIT exports lua_pcall, while in 5.4 that name is a
  // macro over lua_pcallk.
  Lua lua54("Lua 5.4", RPG_LUA54_LIBRARY, false), luajit("LuaJIT", RPG_LUAJIT_LIBRARY, true);
  // The zeros remain for an interpreter that does not start, and its columns and ratios then print
  // as zero.
  double l54[3] = {0, 0, 0}, ljit[3] = {0, 0, 0};
  // The arrays decay to pointers inside the pairs, so writing through out fills l54 and ljit
  // although the loop copies each pair.
  for (auto [lua, out] : {std::pair{&lua54, l54}, std::pair{&luajit, ljit}}) {
    // Fails when the library or a required symbol is not found, or when the reference text does
    // not load or run.
    if (!lua->start(kGuideReference, "guide_reference")) continue;
    out[0] = lua->time("bench_ignored", kEvents);
    out[1] = lua->time("bench_touch", kEvents);
    out[2] = lua->time("bench_level_up", kEvents);
  }

  // The widths repeat those in print_row and must change together with them. A ratio is
  // interpreter time over C++ time: 300 ns against 150 ns prints 2.00.
  std::printf("%-34s %12s %12s %12s %10s %10s\n", "operation", "C++ ns/op", "Lua 5.4", "LuaJIT", "5.4/C++", "JIT/C++");
  const char* names[3] = {"event all handlers ignore", "touch moving a guide one step", "level-up opening a preview"};
  // The order must match names and the out indices above, since one index picks all the values of
  // a row.
  const double cpp[3] = {cpp_ignored, cpp_touch, cpp_level};
  for (int i = 0; i < 3; ++i) print_row({names[i], cpp[i], l54[i], ljit[i]});
  return 0;
}
