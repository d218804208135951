/*
 * Turns the server's result and change codes into Chinese notes and hands them to the native
 * display. on_hv_event picks the path by event name: answer_result looks the code up in a text
 * table and lets result_note refine the wording, while answer_change gathers the event's data into
 * a Change and runs the handler registered under its code. Both read row 1 of the event's record
 * and end in add_note. The two tables are built on first use and only read afterwards. step has to
 * run before the store holds on_hv_event.
 */
#include "client/notice/notification.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "client/access/skills.h"
#include "client/client_layer.h"
#include "client/store/game_module_fun.h"
#include "core/whole.h"
#include "design/design_lookup.h"

namespace rpg::client::notification {

namespace {

namespace gmf = game_module_fun;

// The note kinds the display takes.
enum class NoteType { DEBUG = 0, NORMAL = 1, TRIVIAL = 2, NORMAL_RED = 3, TRIVIAL_RED = 4, TOP = 5 };

// What an entry answers: a text and a kind, either of which may be absent.
struct Note {
  Value text;
  // Nil leaves the choice to add_note, which puts in 1. answer_change accepts only a number above
  // 0, so its handlers have to set a kind.
  Value kind;
};

// An empty text still makes a full note: add_note drops only a nil text, so note("") reaches the
// display with kind 1.
Note note(std::string text, NoteType kind = NoteType::NORMAL) {
  return {Value(text), Value(static_cast<int>(kind))};
}

// --- reading the data of a record. A datum compared by size counts as its number when it is a
// number or a numeric text, else 0; equality tests take values as they are.

std::optional<double> as_number(const Value& v) {
  // NaN counts as no number, so the comparisons with 0 further down never meet it.
  if (v.is_number()) return std::isnan(v.as_number()) ? std::nullopt : std::optional(v.as_number());
  if (!v.is_string()) return std::nullopt;
  std::string_view s = v.as_string();
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  // from_chars takes a leading minus but no plus, so "+5" reads as 5 only because the sign is cut
  // off here.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double d = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
  // The whole text must be used up: "12" gives 12, but "12a" stops at the a and gives nothing. The
  // NaN test is needed because from_chars also reads "nan" as a value.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || std::isnan(d))
    return std::nullopt;
  return d;
}

// An absent datum, an unreadable text and a real 0 all come out as 0, so callers can't tell them
// apart.
double size_of(const Value& v) { return as_number(v).value_or(0); }

// A number joined into a note: whole numbers without a fraction, never "-0".
std::string number_piece(double d) { return number_to_text(d == 0 ? 0.0 : d); }

// A datum joined into a note as the native client wrote it.
std::string piece(const Value& v) {
  // Nil, tables and other kinds become the empty text, so a note can be joined together without
  // checking each datum first.
  switch (v.type()) {
    case Type::String: return std::string(v.as_string());
    case Type::Number: return number_piece(v.as_number());
    case Type::Boolean: return v.as_bool() ? "true" : "false";
    default: return {};
  }
}

// Strict about type: the text "117" doesn't match 117 here, though size_of would read it as 117.
bool is(const Value& v, double n) { return v.is_number() && v.as_number() == n; }
bool is(const Value& v, std::string_view s) { return v.is_string() && v.as_string() == s; }

// --- design data

TableRef item(ClientLayer& l, const Value& id) {
  return design::find_row(l.env(), "data/item_data", "gdItems", id);
}
// Empty both for a missing row and for a row without a name; a caller that must tell them apart
// tests the row itself.
std::string name_of(const TableRef& row) { return row ? piece(row->get("name")) : std::string(); }

bool is_loot_reason(ClientLayer& l, const Value& reason) {
  const Value op = l.env().get("Opcode");
  if (!op.is_table()) return false;
  for (const char* member : {"Op_Loot", "Op_pet_pick_up"}) {
    const Value* v = op.as_table().find(member);  // an absent member matches no reason
    if (v && *v == reason) return true;
  }
  return false;
}

// --- result codes

struct ResultRow {
  int64_t code;
  const char* text;
};

// The included list expands through RPG_NOTICE, which keeps code and text and drops the origin.
// The macro has to be defined before the include.
constexpr ResultRow kResultRows[] = {
#define RPG_NOTICE(code, text, origin) {code, text},
#include "client/notice/result_notices.def"
#undef RPG_NOTICE
};

const std::map<int64_t, const char*>& result_texts() {
  static const std::map<int64_t, const char*> texts = [] {
    std::map<int64_t, const char*> m;
    // Should a code be listed twice, the later row replaces the earlier one.
    for (const ResultRow& r : kResultRows) m[r.code] = r.text;
    return m;
  }();
  return texts;
}

// The item named by a target holding its id as text (a number is taken as it is).
TableRef target_item(ClientLayer& l, const Value& target) {
  // The text "1001" becomes the number 1001 for the lookup. The empty text that answer_result puts
  // in for an absent target is no number and gives an empty row.
  std::optional<double> id = as_number(target);
  if (!id) return {};
  return item(l, Value(*id));
}

Note result_note(ClientLayer& l, int64_t code, const char* text, const Value& source,
                 const Value& target) {
  // The code is already known to be in the table, so text is the stored wording that each case may
  // replace, extend or recolour.
  switch (code) {
    // Success is worded only for the login answer; from another source it gives an empty note, not
    // the table's text.
    case 0: return note(is(source, "HandleMessageLoginResponse") ? "登录成功！" : "");
    case 24: {
      TableRef row = target_item(l, target);
      std::string name = name_of(row);
      // The stored text stands in when the target is no number, the item is unknown or its name is
      // empty.
      return note(name.empty() ? text : "缺少必要的物品[" + name + "]!");
    }
    case 280:
    case 281: {
      TableRef row = target_item(l, target);
      // Tests the row, not the name, so only an unknown item falls back to the stored text.
      if (!row) return note(text);
      return note((code == 280 ? "获得" : "丢弃") + name_of(row));
    }
    case 95: return note(text, NoteType::NORMAL_RED);
    case 284: return {Value(text), Value()};
    default: return note(text);
  }
}

void answer_result(ClientLayer& l, const Value& name) {
  // The event's name is also the key of its record. Without a code there is nothing to announce,
  // and the display isn't called.
  const Value code = gmf::get_sub_data(l, "event", name, 1, "value_1");
  if (code.is_nil()) return;
  const auto& texts = result_texts();
  // a code that is no whole number (a fraction, NaN) has no entry
  const std::optional<int64_t> key = to_whole(code);
  auto it = key ? texts.find(*key) : texts.end();
  if (it == texts.end()) {
    // An unlisted code is still shown to the player, as received and with the normal kind.
    add_note(l, Value("错误 errorcode = " + piece(code)), Value(1));
    return;
  }
  Value source = gmf::get_sub_data(l, "event", name, 1, "source");
  Value target = gmf::get_sub_data(l, "event", name, 1, "target");
  if (source.is_nil()) source = Value("");
  if (target.is_nil()) target = Value("");
  Note n = result_note(l, it->first, it->second, source, target);
  add_note(l, n.text, n.kind);
}

// --- change codes

struct Change {
  // data1 to data4 come from value_2 to value_5, because value_1 is the change code itself.
  // answer_change fills absent ones with 0, and absent source and target with the empty text.
  Value source, target, data1, data2, data3, data4;
  // Kept beside data1 because who_in_team must tell an absent name from 0: nil becomes "玩家", while
  // data1 would print as "0".
  Value raw_data1;  // value_2 as the record holds it (nil when absent)
};

using ChangeEntry = std::function<std::optional<Note>(ClientLayer&, const Change&)>;

// The combat-power rule: data1 the property, data2 its change.
std::optional<Note> combat_power(const Change& c, bool empty_otherwise) {
  const double change = size_of(c.data2);
  // A change of 30 reads 战力增加30 and one of -30 reads 战力减少30 in red; the sign is dropped there
  // because the verb already gives the direction.
  if (is(c.data1, 117) && change > 0) return note("战力增加" + number_piece(change));
  if (is(c.data1, 117) && change < 0)
    return note("战力减少" + number_piece(-change), NoteType::NORMAL_RED);
  // The flag decides what no match means: an empty note that is accepted quietly, or no note,
  // which answer_change writes to the error log.
  if (empty_otherwise) return note("");
  return std::nullopt;
}

// "你" for the player's own id, else the name the record holds, else "玩家".
std::string who_in_team(ClientLayer& l, const Change& c) {
  // In the team codes value_3 holds the player id and value_2 the name, so the id is compared
  // before the name is used.
  if (c.data2 == gmf::get_data(l, "hero", "pid")) return "你";
  std::string name = piece(c.raw_data1);
  return name.empty() ? "玩家" : name;
}

// Builds the phrase from the parts that apply: reborn 0 with level 1 gives 所有玩家, reborn 2 with
// level 80 gives 2转80级以上的玩家, and reborn 2 with level 1 gives just 2转.
std::string who_in_activity(const Table& event) {
  const double reborn = size_of(event.get("reborn"));
  const double level = size_of(event.get("requirelvl"));
  if (reborn == 0 && level == 1) return "所有玩家";
  std::string who;
  if (reborn >= 1) who += number_piece(reborn) + "转";
  if (level > 1) who += number_piece(level) + "级以上的玩家";
  return who;
}

std::optional<Note> skill_note(ClientLayer& l, const Change& c, bool learnt) {
  // A skill id of 0 or less, or an empty name, gives no note, so the event ends in the error log.
  if (size_of(c.data1) <= 0) return std::nullopt;
  std::string name = piece(common_fun::g_get_skill_name(l, c.data1));
  if (name.empty()) return std::nullopt;
  return note(learnt ? "学会新技能：" + name : name + "升级");
}

std::optional<Note> quest_state(ClientLayer& l, const Change& c, double state, const char* verb) {
  TableRef quest = design::find_row(l.env(), "data/quest_data", "gdQuests", c.data1);
  // A state that doesn't match is an empty note rather than an error. An absent value_3 arrives as
  // 0 and therefore matches state 0, the one code 605 asks for.
  if (!quest || !is(c.data2, state)) return note("");
  return note(verb + name_of(quest));
}

// The handlers capture nothing and get the layer as an argument, so one static table serves
// whichever layer calls. An empty optional from a handler means "log an error", while note("")
// means "nothing to say".
const std::map<int64_t, ChangeEntry>& change_entries() {
  static const std::map<int64_t, ChangeEntry> entries = [] {
    std::map<int64_t, ChangeEntry> m;
    for (int64_t code : {250, 465, 466})
      m[code] = [](ClientLayer&, const Change& c) { return combat_power(c, true); };
    // Unlike the group above, these codes give no note when property 117 hasn't changed, which
    // leads to the error log.
    for (int64_t code : {405, 406, 407, 408, 409, 412, 415, 416, 421, 422, 423})
      m[code] = [](ClientLayer&, const Change& c) { return combat_power(c, false); };

    m[0] = [](ClientLayer&, const Change&) { return std::optional(note("")); };
    // Only the log gets the data; the player gets an empty note.
    m[1] = [](ClientLayer& l, const Change& c) {
      l.host().log_error("getOperationMsg: " + piece(c.source) + piece(c.target) + piece(c.data1) +
                         piece(c.data2) + piece(c.data3));
      return std::optional(note(""));
    };
    m[107] = [](ClientLayer& l, const Change& c) {
      for (auto [label, v] : {std::pair{"source", &c.source}, {"target", &c.target},
                              {"data1", &c.data1}, {"data2", &c.data2}, {"data3", &c.data3}})
        l.host().log_info(label + piece(*v));
      const double count = size_of(c.data2);
      TableRef row = item(l, c.data1);
      // An unknown item is named by its id with a measure word: 5 of item 1001 reads 获得：5个1001.
      std::string name = row ? name_of(row) : "个" + piece(c.data1);
      // A count of 0 takes the spending branch, where number_piece turns the negated zero into a
      // plain 0.
      std::string text = count > 0 ? "获得：" + number_piece(count) + name
                                   : "花费：" + number_piece(-count) + name;
      return std::optional(
          note(text, is_loot_reason(l, c.data3) ? NoteType::TRIVIAL : NoteType::NORMAL));
    };
    m[204] = [](ClientLayer&, const Change& c) {
      const double amount = size_of(c.data1);
      // An absent or unreadable amount counts as 0 and so is announced as a level-up.
      return std::optional(note(amount <= 0 ? "宠物升级" : "宠物获得经验x" + number_piece(amount)));
    };
    m[206] = [](ClientLayer&, const Change& c) -> std::optional<Note> {
      if (!is(c.source, "HandleMessageUpdPetLvlExpNotify")) return std::nullopt;
      const double lost = size_of(c.data1);
      if (lost == 0) return note("宠物死亡了,回到休息状态");
      return note("宠物死亡了，损失经验" + number_piece(lost) + ",回到休息状态");
    };
    m[210] = [](ClientLayer&, const Change& c) {
      // The property is in data1 but the change is in data3, not in data2 as in combat_power. A
      // property outside these three gives an empty note.
      const char* name = is(c.data1, 111)   ? "转生灵魂"
                         : is(c.data1, 117) ? "战力"
                         : is(c.data1, 115) ? "pk值"
                                            : nullptr;
      const double change = size_of(c.data3);
      if (!name || change == 0) return note("");
      if (change > 0) return note(name + std::string("增加") + number_piece(change));
      return note(name + std::string("减少") + number_piece(-change), NoteType::NORMAL_RED);
    };
    m[212] = [](ClientLayer&, const Change& c) -> std::optional<Note> {
      if (!is(c.source, "HandleMessageUpdPetLvlExpNotify")) return std::nullopt;
      const double amount = size_of(c.data1);
      return note(amount == 0 ? "" : "宠物获得经验" + number_piece(amount));
    };
    m[220] = [](ClientLayer& l, const Change& c) -> std::optional<Note> {
      // Combat power goes first, with its own wording; the other properties take their names from
      // the global table.
      if (is(c.data1, 117)) return combat_power(c, false);
      const double change = size_of(c.data2);
      std::string name;
      if (const Value names = l.env().get("attr_type_to_name"); names.is_table())
        if (const Value* v = names.as_table().find(c.data1)) name = piece(*v);
      if (change == 0 || name.empty()) return std::nullopt;
      // Only a gain needs its sign added, since a loss brings its own minus: 5 gives +5 and -5
      // gives -5.
      return note(name + (change > 0 ? "+" : "") + number_piece(change));
    };
    m[230] = [](ClientLayer& l, const Change& c) { return skill_note(l, c, true); };
    m[231] = [](ClientLayer& l, const Change& c) { return skill_note(l, c, false); };
    m[261] = [](ClientLayer&, const Change&) { return std::optional(note("进入攻击状态")); };
    m[262] = [](ClientLayer&, const Change&) { return std::optional(note("进入防御状态")); };
    m[418] = [](ClientLayer& l, const Change& c) {
      // The reason is in data4 here but in data3 for code 419. Reason 503 blanks the text before
      // any item is looked up.
      if (is(c.data4, 503)) return std::optional(note(""));
      TableRef row = item(l, c.data1);
      std::string text = row ? "获得" + name_of(row) + "x" + piece(c.data2) : "获得无效物品!";
      return std::optional(
          note(text, is_loot_reason(l, c.data4) ? NoteType::TRIVIAL : NoteType::NORMAL));
    };
    m[419] = [](ClientLayer& l, const Change& c) {
      if (is(c.data3, 503)) return std::optional(note("", NoteType::TRIVIAL_RED));
      // The defaults are overridden by reason: 110 and 500 sell, 504 discards, and only 500 also
      // changes the kind to normal. With reason 500 and a count of 3 the note is 卖出, the item name
      // and x3.
      const char* verb = "使用";
      NoteType kind = NoteType::TRIVIAL_RED;
      if (is(c.data3, 110) || is(c.data3, 500)) verb = "卖出";
      if (is(c.data3, 500)) kind = NoteType::NORMAL;
      if (is(c.data3, 504)) verb = "丢弃";
      TableRef row = item(l, c.data1);
      std::string what = row ? name_of(row) : piece(c.data1);
      return std::optional(note(verb + what + "x" + piece(c.data2), kind));
    };
    m[502] = [](ClientLayer&, const Change& c) {
      if (!is(c.source, "HandleMessageItemUpdData") || !is(c.data1, 14)) return note("");
      const double change = size_of(c.data2);
      if (change > 0) return note("武器被加幸运了...");
      if (change < 0) return note("武器被诅咒了..", NoteType::NORMAL_RED);
      // Reached when the change is exactly 0, which includes an absent or unreadable value_3.
      return note("很遗憾，你没能获得武神的祝福。", NoteType::NORMAL_RED);
    };
    m[601] = [](ClientLayer& l, const Change& c) {
      TableRef quest = design::find_row(l.env(), "data/quest_data", "gdQuests", c.data1);
      return std::optional(note(quest ? "接受任务：" + name_of(quest) : ""));
    };
    m[602] = [](ClientLayer& l, const Change& c) {
      TableRef quest = design::find_row(l.env(), "data/quest_data", "gdQuests", c.data1);
      if (!quest) return std::optional(note(""));
      // A quest with no target count has no progress to show, so the note stays empty.
      const double target = size_of(quest->get("target_datay"));
      if (target == 0) return std::optional(note(""));
      // Progress comes from the stored task list, not from the event, and a missing entry counts
      // as 0. Progress 3 of 10 ends the note with :3/10.
      const double progress =
          size_of(gmf::get_sub_data(l, "task", "current_task_list", c.data1, "data_2"));
      return std::optional(note(name_of(quest) + ":" + number_piece(progress) + "/" +
                                number_piece(target)));
    };
    m[603] = [](ClientLayer& l, const Change& c) { return quest_state(l, c, 2, "完成任务："); };
    m[604] = [](ClientLayer& l, const Change& c) { return quest_state(l, c, 1, "放弃任务："); };
    m[605] = [](ClientLayer& l, const Change& c) { return quest_state(l, c, 0, "提交任务："); };
    m[803] = [](ClientLayer& l, const Change& c) {
      // Announced only for an activity (data1 1) whose record is not hidden from the tips.
      TableRef event = design::find_row(l.env(), "data/event_data", "gdEventData", c.data2);
      if (is(c.data1, 1) && event && !is(event->get("hidetip"), 1)) {
        const std::string name = name_of(event);
        if (is(c.data3, 1))
          return note(name + "即将开启，请" + who_in_activity(*event) + "做好准备!", NoteType::TOP);
        if (is(c.data3, 2)) return note(name + "正式开始!", NoteType::TOP);
        if (is(c.data3, 0)) return note(name + "已结束!", NoteType::TOP);
      }
      // DEBUG is 0 and fails the check for a kind above 0 in answer_change, so these events are
      // logged and not shown.
      return note("", NoteType::DEBUG);
    };
    m[812] = [](ClientLayer& l, const Change& c) {
      TableRef event = design::find_row(l.env(), "data/emigrated_data", "gdEmigrated", c.data1);
      return std::optional(note(event ? "触发了" + name_of(event) + "事件！" : ""));
    };
    m[1026] = [](ClientLayer&, const Change& c) {
      return std::optional(note("添加" + piece(c.data1) + "仇人成功"));
    };
    m[2008] = [](ClientLayer&, const Change& c) {
      return std::optional(note("您已开启" + piece(c.data1)));
    };
    m[5000] = [](ClientLayer& l, const Change& c) {
      return std::optional(note(who_in_team(l, c) + "进入了队伍"));
    };
    m[5001] = [](ClientLayer& l, const Change& c) {
      return std::optional(note(who_in_team(l, c) + "离开了队伍"));
    };
    m[5002] = [](ClientLayer&, const Change&) { return std::optional(note("你已退出了当前队伍")); };
    m[5003] = [](ClientLayer& l, const Change& c) {
      return std::optional(note(who_in_team(l, c) + "已提升为队长！"));
    };
    return m;
  }();
  return entries;
}

void answer_change(ClientLayer& l) {
  // Changes that arrive before the player is in a scene are dropped here, not kept for later.
  if (!is(gmf::get_data(l, "scene", "has_enter_scene"), 1)) return;
  const Value name("msg_change");
  const Value code = gmf::get_sub_data(l, "event", name, 1, "value_1");
  const std::optional<int64_t> whole_code = to_whole(code);  // a fraction or NaN has no entry
  if (!whole_code) return;
  const auto& entries = change_entries();
  auto it = entries.find(*whole_code);
  // A code without a handler is ignored silently, whereas answer_result shows an unlisted code to
  // the player.
  if (it == entries.end()) return;
  auto field = [&](const char* key, Value absent) {
    Value v = gmf::get_sub_data(l, "event", name, 1, key);
    return v.is_nil() ? absent : v;
  };
  Change c;
  c.source = field("source", Value(""));
  c.target = field("target", Value(""));
  c.raw_data1 = field("value_2", Value());
  // Derived from the raw value, which therefore has to be read first.
  c.data1 = c.raw_data1.is_nil() ? Value(0) : c.raw_data1;
  c.data2 = field("value_3", Value(0));
  c.data3 = field("value_4", Value(0));
  c.data4 = field("value_5", Value(0));
  std::optional<Note> n = it->second(l, c);
  // A missing note, a nil kind and kind 0 all fail this test and fall through to the error log. An
  // empty text passes.
  if (n && n->kind.is_number() && n->kind.as_number() > 0) {
    add_note(l, n->text, n->kind);
    return;
  }
  l.host().log_error("hvnotification.on_hv_event, msg_change, invalid noteType. opcode = " +
                     piece(code));
}

}  // namespace

void step(ClientLayer& layer) {
  layer.env().guarded("hvnotification");
  layer.store().notification = on_hv_event;
}

void add_note(ClientLayer& layer, const Value& text, const Value& kind) {
  if (text.is_nil()) return;
  layer.client().addNote(text, kind.is_nil() ? Value(static_cast<int>(NoteType::NORMAL)) : kind);
}

void on_hv_event(ClientLayer& layer, const Value& name) {
  if (is(name, "msg_finish") || is(name, "ui_notify")) {
    // Both result events share this path, so the name is passed on to select the right record.
    answer_result(layer, name);
  } else if (is(name, "msg_change")) {
    answer_change(layer);
  }
}

std::vector<double> result_notice_codes() {
  std::vector<double> codes;
  // The map keeps its keys sorted, which gives the ascending order.
  for (const auto& [code, text] : result_texts()) codes.push_back(static_cast<double>(code));
  return codes;
}

std::vector<double> change_notice_codes() {
  std::vector<double> codes;
  // Asking for the codes builds the handler table if no event has done so yet, but runs no
  // handler.
  for (const auto& [code, entry] : change_entries()) codes.push_back(static_cast<double>(code));
  return codes;
}

}  // namespace rpg::client::notification
