/*
 * Reads quest records from `gdQuests` and turns one quest into a two-line tracker entry. The field
 * accessors go through one lookup that reports unknown ids, each with its own fallback. The entry
 * builder calls those accessors, reads the hero's values from the store and sends its text piece
 * by piece as events. The order of the events is the layout: a line is started, filled with runs,
 * then ended before the next one starts.
 */
#include "client/access/quests.h"

#include <string>

#include "client/access/accessor_row.h"
#include "client/access/npc_pages.h"
#include "client/client_layer.h"
#include "client/store/game_module_fun.h"
#include "client/store/hand_off.h"

namespace rpg::client::common_fun {

namespace {

// A miss is logged under "cb_get_quest_data" whichever accessor asked. Nothing is cached, so
// building one entry for an unknown quest logs a miss for each field it reads.
TableRef quest(ClientLayer& layer, const Value& qid) {
  return accessor_row(layer.env(), layer.host(), "gdQuests", "cb_get_quest_data", "qid", qid);
}

// `Absent` is a template parameter so that text fields can fall back to "" and numeric ones to 0.
template <class Absent>
Value quest_field(ClientLayer& layer, const Value& qid, std::string_view field, const Absent& absent) {
  return field_or(quest(layer, qid), field, absent);
}

// ---- the tracker's events

constexpr int64_t kFontSize = 16;
using Colour = int64_t;
constexpr Colour White = 0, Green = 1, Yellow = 2;
using Step = int64_t;
constexpr Step StartLine = 1, AddRun = 2, EndLine = 3;

// Takes the fields by value and fills in source and target itself, so callers set only the
// numbered values.
void step(ClientLayer& layer, EventFields fields) {
  fields.source = Value("cb_build_task_desc");
  fields.target = Value("");
  g_dispatcherEvent(layer, Value("lua_change"), fields);
}

void start_line(ClientLayer& layer, const Value& qid = {}) {
  step(layer, {.value_1 = Value(StartLine), .value_2 = Value(1), .value_3 = qid});
}
void bare_step(ClientLayer& layer, Step s) { step(layer, {.value_1 = Value(s)}); }
void end_line(ClientLayer& layer, const Value& index) {
  step(layer, {.value_1 = Value(EndLine), .value_2 = Value(1), .value_3 = index});
}
void run(ClientLayer& layer, const Value& text, Colour colour) {
  step(layer, {.value_1 = Value(AddRun), .value_2 = text, .value_3 = Value(kFontSize), .value_4 = Value(colour)});
}

// A value joined into a text, as a script's concatenation writes it.
std::string joined(const Value& v) { return to_display(v); }

std::string_view line_label(const Value& line_id) {
  static constexpr std::string_view kLabels[] = {"[主线]", "[每日]", "[真元]", "[经验]", "[财富]"};
  for (int64_t i = 1; i <= 5; ++i)
    if (line_id == Value(i)) return kLabels[i - 1];
  return "";
}

}  // namespace

Value cb_get_quest_data(ClientLayer& layer, const Value& qid) { return Value(quest(layer, qid)); }

Value cb_get_quest_name(ClientLayer& layer, const Value& qid) { return quest_field(layer, qid, "name", ""); }
Value cb_get_quest_desc(ClientLayer& layer, const Value& qid) { return quest_field(layer, qid, "des", ""); }
Value cb_get_quest_tgt_desc(ClientLayer& layer, const Value& qid) {
  return quest_field(layer, qid, "target_content", "");
}
Value cb_get_quest_src_npc(ClientLayer& layer, const Value& qid) { return quest_field(layer, qid, "npc_src", 0); }
Value cb_get_quest_tgt_npc(ClientLayer& layer, const Value& qid) { return quest_field(layer, qid, "npc_tgt", 0); }
Value cb_get_quest_tgt_data_y(ClientLayer& layer, const Value& qid) {
  return quest_field(layer, qid, "target_datay", 0);
}
Value g_get_quest_require_level(ClientLayer& layer, const Value& qid) {
  return quest_field(layer, qid, "req_lvl", 0);
}

void cb_build_task_desc(ClientLayer& layer, const Value& line_id, const Value& qid, const Value& state,
                        const Value&, const Value& datay, const Value&, const Value& index) {
  if (qid == Value(0)) {
    start_line(layer);
    run(layer, Value("任务内容为空。"), White);
    end_line(layer, index);
    return;
  }
  start_line(layer, qid);
  run(layer, Value(line_label(line_id)), White);
  run(layer, cb_get_quest_name(layer, qid), Yellow);

  std::string state_text;
  if (state == Value(1)) {
    state_text = "(可接)";
    const Value req_lvl = g_get_quest_require_level(layer, qid);
    const double reborn = compared_size(game_module_fun::get_data(layer, Value("hero"), Value("prop_110")));
    const double level = compared_size(game_module_fun::get_data(layer, Value("hero"), Value("level")));
    // The level is named only to a hero who has no rebirth and is below it: with `req_lvl` 50, a
    // level 49 hero reads "(50级可接)", while level 50 or one rebirth keeps "(可接)".
    if (reborn <= 0 && level < compared_size(req_lvl)) state_text = "(" + joined(req_lvl) + "级可接)";
  } else if (state == Value(2)) {
    state_text = "(可交)";
  } else if (state == Value(3)) {
    state_text = "(进行中)";
  }
  // A state outside 1 to 3 still sends its empty text, as a yellow run.
  run(layer, Value(state_text), state == Value(2) ? Green : Yellow);
  bare_step(layer, EndLine);

  bare_step(layer, StartLine);
  if (state == Value(1)) {
    run(layer, Value("接取NPC："), White);
    run(layer, cb_get_npc_name(layer, cb_get_quest_src_npc(layer, qid)), Yellow);
  } else if (state == Value(2)) {
    run(layer, Value("提交NPC："), White);
    run(layer, cb_get_npc_name(layer, cb_get_quest_tgt_npc(layer, qid)), Yellow);
  } else {
    run(layer, cb_get_quest_tgt_desc(layer, qid), Green);
    const Value target = cb_get_quest_tgt_data_y(layer, qid);
    // A target of 0 or less shows no counter. With target 10, a `datay` of 3 gives "(3/10)" and an
    // absent one "(0/10)".
    if (compared_size(target) > 0) {
      const Value progress = datay.truthy() ? datay : Value(0);
      run(layer, Value("(" + joined(progress) + "/" + joined(target) + ")"), Yellow);
    }
  }
  end_line(layer, index);
}

}  // namespace rpg::client::common_fun
