/*
 * Turns an activity id into the captions and live numbers of the status box and sends them out as
 * a stream of events. The entry point at the end chooses between the idle line and the time label
 * followed by one activity's block. A block reads its values from the store when called and hands
 * them as pieces to Box, which frames each line with a start and a stop step. The events carry no
 * line number, so the order of the calls is the order of the lines.
 */
#include "client/access/activity_state.h"

#include <initializer_list>
#include <string>

#include "client/access/accessor_row.h"
#include "client/access/npc_pages.h"
#include "client/client_layer.h"
#include "client/layout/layout.h"
#include "client/store/game_module_fun.h"
#include "client/store/hand_off.h"
#include "defs/ids.h"

namespace rpg::client::activity_func {

namespace {

constexpr int64_t kFontSize = 14;
using Colour = int64_t;
constexpr Colour White = 0, Green = 1, Yellow = 2;

// One piece of a line.
struct Piece {
  Value text;
  Colour colour = White;
};

// Holds just a reference to the layer, so a Box must not outlive it.
class Box {
 public:
  explicit Box(ClientLayer& layer) : layer_(layer) {}

  // One line: a start, its pieces, a stop (1 for the time label).
  void line(std::initializer_list<Piece> pieces, bool time_label = false) {
    // The pieces in a caller's braces are evaluated before this body runs, so their lookups are
    // finished before the start step goes out.
    step({.value_1 = Value(1)});
    for (const Piece& p : pieces)
      step({.value_1 = Value(2), .value_2 = p.text, .value_3 = Value(kFontSize), .value_4 = Value(p.colour)});
    step({.value_1 = Value(3), .value_2 = Value(time_label ? 1 : 0)});
  }

 private:
  void step(EventFields fields) {
    fields.source = Value("activity_build_activity_state");
    fields.target = Value("");
    g_dispatcherEvent(layer_, Value("lua_change"), fields);
  }
  ClientLayer& layer_;
};

// A property the native client mirrors into the store: module "scene" (the current instance) or
// "hero", key "prop_" + id; 0 when the store holds none. A text stays a text.
Value mirrored(ClientLayer& layer, const char* module, int32_t id) {
  const Value v = game_module_fun::get_data(layer, Value(module), Value("prop_" + std::to_string(id)));
  // The 0 lets callers print or compare without a nil check, but an absent property then looks the
  // same as a stored 0.
  return v.is_nil() ? Value(0) : v;
}
Value scene(ClientLayer& layer, SceneProp p) { return mirrored(layer, "scene", value_of(p)); }
Value hero(ClientLayer& layer, EntityProp p) { return mirrored(layer, "hero", value_of(p)); }

Piece caption(std::string_view text) { return {Value(text), White}; }
Piece hint(std::string_view text) { return {Value(text), Green}; }
Piece live(const Value& v) { return {v, Yellow}; }

// Whether the box's activity is the event of an abbreviation (an EID member).
bool is_event(ClientLayer& layer, const Value& id, std::string_view abbr) {
  const TableRef eid = layer.env().table("EID");
  // Without the table or the abbreviation no id matches, and the chain of tests below moves on to
  // the next one.
  const Value* v = eid ? eid->find(abbr) : nullptr;
  return v && *v == id;
}

// Sends the block of the first abbreviation that matches. An id that matches none sends nothing
// here, which leaves the box with its time label alone.
void activity_lines(ClientLayer& layer, Box& box, const Value& id, const Value& data_x) {
  auto is = [&](std::string_view abbr) { return is_event(layer, id, abbr); };
  auto sc = [&](SceneProp p) { return scene(layer, p); };
  const Value x = data_x.is_nil() ? Value(0) : data_x;
  using enum SceneProp;
  if (is("jtbg")) {
    box.line({caption("剩余怪物："), live(Value(to_display(sc(now_monster)) + "/" + to_display(sc(max_monster))))});
  } else if (is("mnhs")) {
    // The property's number ends the layout key: 3 asks for "convoyBeautyTarget3", and an absent
    // property for "convoyBeautyTarget0".
    const Value target = hero(layer, EntityProp::attr_meinvhusong_mid);
    box.line({caption("当前美女："),
              live(get_layout_string(layer, Value("activity"), Value("convoyBeautyTarget" + to_display(target))).text)});
    const TableRef game = layer.env().table("gdGame");
    box.line({caption("提交NPC："), live(common_fun::cb_get_npc_name(layer, game ? game->get("girlSubmitNPC") : Value()))});
    box.line({hint("（点击自动寻路）")});
  } else if (is("hhzdz")) {
    // The holder is the scene text the server keeps the flag-holding guild's name in.
    const Value holder = sc(hhzdz_guild_name);
    // An absent property arrives as the number 0, so the type test keeps a "0" from being shown as
    // the guild's name.
    if (holder.is_string() && !holder.as_string().empty()) box.line({caption("当前守旗行会："), live(holder)});
    box.line({caption("提示："), hint("成功消灭旗帜并守住10分钟以上的行会将获得胜利，可以获得丰富的活动奖励。")});
  } else if (is("cyxg")) {
    box.line({caption("提示："), hint("拾取血月魔图腾后，可获得10分钟双倍经验BUFF。")});
  } else if (is("tnzc")) {
    // Faction 2 is the demon side; any other value, an absent property included, gets the human
    // caption. The same flag picks the camp score, so the two lines agree.
    const bool demon = hero(layer, EntityProp::attr_faction_id) == Value(2);
    box.line({caption("你的阵营："), live(Value(demon ? "魔" : "人"))});
    box.line({caption("个人积分："), live(x)});
    box.line({caption("阵营积分："), live(sc(demon ? tnzc_score_b : tnzc_score_a))});
  } else if (is("tdbk")) {
    box.line({caption("当前波数："), live(sc(tdbk_boss_idx))});
    box.line({caption("当前连击数："), live(sc(tdbk_kill_count))});
    box.line({caption("当前攻击加成："), live(Value(to_display(sc(tdbk_buff_data)) + "%"))});
    box.line({caption("提示："),
              hint("消灭怪物可以获得金币，消灭BOSS进入下一波，消灭怪物可以获得连斩攻击BUFF，攻击BUFF越高可以帮助你更轻松地杀怪！")});
  } else if (is("zssd")) {
    // The stored wave counts from 0 and the line from 1: a stored 0 shows "1/3", a stored 2 shows
    // "3/3".
    box.line({caption("当前波数："), live(Value(compared_size(sc(zssd_monster_wave)) + 1)), live(Value("/3"))});
    box.line({caption("当前击杀数："), live(sc(zssd_kill_count))});
    box.line({caption("提示："), hint("消灭怪物可以获得转生灵魄。")});
  } else if (is("ysjdc")) {
    box.line({caption("当前积分："), live(x)});
    box.line({caption("提示："),
              hint("采集图腾获得1分；击杀勇士获得10分；击杀角斗之王获得200分；击杀其他玩家将夺取对方80%的积分。")});
  } else if (is("zszb")) {
    box.line({caption("剩余玩家："), live(sc(zszb_player_cnt))});
    box.line({caption("提示："), hint("活动开始10分钟后，场景内唯一的玩家可以申请【霸王】称号。")});
  } else if (is("mls")) {
    // An absent state reads as 0 and so shows the waiting text.
    box.line({caption(sc(mls_begin_state) == Value(0) ? "等待比赛开始" : "比赛开始")});
  } else if (is("mlsd")) {
    box.line({caption("剩余NPC数："), live(sc(mlsd_defencer_count))});
    box.line({caption("当前入侵者波数："), live(sc(mlsd_monster_wave))});
  } else if (is("lhg")) {
    box.line({caption("当前层数："), live(sc(lhg_layer))});
    box.line({caption("提示："), hint("进入水晶宫下一层需要:"), live(sc(lhg_liehuolin_to_next_layer)), hint("个水晶令或者:"),
              live(sc(lhg_gold_to_next_layer)), hint("个元宝或者:"), live(sc(lhg_diamond_to_next_layer)),
              hint("个礼券或者:"), live(sc(lhg_honor_to_next_layer)), hint("点真元")});
  } else if (is("slhd")) {
    box.line({caption("当前得分："), live(hero(layer, EntityProp::attr_slhd_score))});
  } else if (is("wxly")) {
    box.line({caption("击败炼狱魔王："), live(sc(wxly_boss_kill_cnt))});
    box.line({caption("提示："),
              hint("击杀场景周边的守卫可变更守卫的五行，当五个守卫的五行都克制了炼狱魔王时，魔王的实力将被大幅削弱。")});
  }
}

}  // namespace

void activity_build_activity_state(ClientLayer& layer, const Value& activity_id, const Value& data_x, const Value&,
                                   const Value&) {
  Box box(layer);
  if (compared_size(activity_id) <= 0) {
    box.line({caption("当前未参加任何活动。")});
    return;
  }
  // Only the caption is sent; the 1 in the stop step is what marks this line as the time label.
  box.line({caption("剩余时间：")}, true);
  activity_lines(layer, box, activity_id, data_x);
}

}  // namespace rpg::client::activity_func
