/*
 * Looks up VIP privilege values and builds the Chinese description text of each level. At load,
 * step_vip_data walks gdVIP, has vip_desc_lines compose the lines of a level from its record and
 * the order in gdVIPEnum, and stores the joined text in gdVIPDesc. g_get_vip_desc only reads that
 * stored text, so it finds the generated descriptions after the step has run. The wording of each
 * privilege comes from kPrivileges, except for the three daily-quest privileges, which kQuestRuns
 * merges into one line.
 */
#include "design/vip/vip.h"

#include <algorithm>
#include <array>

#include "core/record.h"
#include "core/whole.h"

namespace rpg::design {

namespace {

constexpr std::string_view kVipWhere = "data/vip_data gdVIP";
constexpr std::string_view kEnumWhere = "data/vip_data gdVIPEnum";

std::string num(double v) { return number_to_text(v); }

using LineText = std::string (*)(const std::string& vip, double value);

// Ties a privilege field of a gdVIP record to the function that words it. A null text sends the
// name to the shared quest line, so such a name also needs an entry in kQuestRuns or its value is
// not shown.
struct Privilege {
  std::string_view name;
  LineText text;  // null for the members of the daily-quest line
};

// One line text per privilege; `vip` is "VIP" and the level.
const std::array<Privilege, 16> kPrivileges = {{
    {"attradd", [](const std::string& vip, double v) { return vip + "全属性加成" + num(v) + "%"; }},
    {"registerexcnt",
     [](const std::string& vip, double v) { return vip + "每月可补签" + num(v) + "次"; }},
    {"godwelfareexcnt",
     [](const std::string& vip, double v) { return vip + "每日可重置财神闯关" + num(v) + "次"; }},
    {"autoregiste", [](const std::string& vip, double) { return vip + "每日首次登录自动签到"; }},
    {"registeex",
     [](const std::string& vip, double v) { return vip + "每次签到额外累计" + num(v) + "天"; }},
    {"killmonster", [](const std::string& vip, double v) { return vip + "刷怪经验+" + num(v) + "%"; }},
    {"shoescnt",
     [](const std::string& vip, double v) {
       // The unlimited marker must be tested before formatting, or the text would offer "-1次".
       return v == kVipUnlimited ? vip + "每日免费使用小飞鞋不限次数"
                                 : vip + "每日免费使用小飞鞋" + num(v) + "次";
     }},
    {"warehouseadd",
     [](const std::string& vip, double v) { return vip + "开启专属仓库" + num(v) + "页"; }},
    {"sportscd",
     [](const std::string& vip, double v) {
       // Here the same marker means no cooldown at all; other values are a percentage taken off
       // it.
       return v == kVipUnlimited ? vip + "战力竞技无冷却时间"
                                 : vip + "战力竞技冷却时间减少" + num(v) + "%";
     }},
    {"moneyquest", nullptr},
    {"honorquest", nullptr},
    {"expquest", nullptr},
    {"escortbelle",
     [](const std::string& vip, double v) { return vip + "每日美女护送次数+" + num(v); }},
    {"onkeypetlvlup", [](const std::string& vip, double) { return vip + "可使用一键宠物升级"; }},
    {"praycnt", [](const std::string& vip, double v) { return vip + "每日上香次数+" + num(v); }},
    {"clearredname",
     [](const std::string& vip, double v) { return vip + "每月免费清除红名" + num(v) + "次"; }},
}};

// The daily-quest line: the extra runs of the money, honour and experience daily quests.
struct QuestRun {
  std::string_view name;
  std::string_view text;
};
// This order fixes the sequence inside the shared line, whatever order gdVIPEnum gives the three
// names.
constexpr std::array<QuestRun, 3> kQuestRuns = {{
    {"moneyquest", "金币任务"}, {"honorquest", "真元任务"}, {"expquest", "经验任务"}}};

const Privilege* find_privilege(std::string_view name) {
  auto it = std::find_if(kPrivileges.begin(), kPrivileges.end(),
                         [&](const Privilege& p) { return p.name == name; });
  return it == kPrivileges.end() ? nullptr : &*it;
}

const Table* vip_record(const Env& env, int64_t level) {
  TableRef vip = env.table("gdVIP");
  const Value* rec = vip ? vip->find(level) : nullptr;
  if (!rec) return nullptr;
  if (!rec->is_table())
    throw DataError(std::string(kVipWhere) + ", key " + num(static_cast<double>(level)) +
                    ": expected a record, got a " + type_name(rec->type()));
  // The pointer refers to a row inside gdVIP and owns nothing; it relies on the table in the Env
  // keeping that row.
  return &rec->as_table();
}

}  // namespace

double g_get_vip_data(const Env& env, Host& host, int64_t level, std::string_view key) {
  const Table* rec = vip_record(env, level);
  if (!rec) {
    host.log_error("g_get_vip_data, unknown vipLevel:" + num(static_cast<double>(level)));
    return 0;
  }
  // A missing field gives 0 without a log entry, so only an unknown level leaves a trace.
  return RecordReader(kVipWhere, Value(level), *rec).number_or(key, 0);
}

std::string g_get_vip_desc(const Env& env, int64_t level) {
  TableRef desc = env.table("gdVIPDesc");
  const Value* text = desc ? desc->find(level) : nullptr;
  if (!text) return {};
  if (!text->is_string())
    throw DataError("data/vip_data gdVIPDesc, key " + num(static_cast<double>(level)) +
                    ": expected a text, got a " + type_name(text->type()));
  return std::string(text->as_string());
}

std::vector<std::string> vip_desc_lines(const Env& env, int64_t level) {
  std::vector<std::string> lines;
  const Table* rec = vip_record(env, level);
  if (!rec) return lines;
  RecordReader r(kVipWhere, Value(level), *rec);
  const std::string vip = "VIP" + num(static_cast<double>(level));

  // This opening line is added for every level with a record, even one that grants no privilege,
  // and carries no number.
  const double money = r.number_or("money", 0);
  lines.push_back(money == 0 ? std::string("立即可享受该级加成")
                             : "累计充值" + num(money) + "元宝即可享受该级加成");

  TableRef order = env.table("gdVIPEnum");
  const int64_t count = order ? order->length() : 0;
  bool quest_line_done = false;
  for (int64_t i = 1; i <= count; ++i) {
    const Value& name = *order->find(i);
    if (!name.is_string())
      throw DataError(std::string(kEnumWhere) + ", key " + num(static_cast<double>(i)) +
                      ": expected a privilege name, got a " + type_name(name.type()));
    const Privilege* p = find_privilege(name.as_string());
    // A name in gdVIPEnum without wording here stops the build, even if this level does not grant
    // it. A new privilege therefore needs its kPrivileges entry along with the data.
    if (!p)
      throw DataError(std::string(kEnumWhere) + ", key " + num(static_cast<double>(i)) +
                      ": '" + std::string(name.as_string()) + "' names no privilege");
    std::string text;
    if (p->text) {
      const double v = r.number_or(p->name, 0);
      // A missing or zero value means the level does not grant the privilege; skipping it before
      // the line is added leaves no gap in the numbering.
      if (v == 0) continue;
      text = p->text(vip, v);
    } else {
      // The first of the three quest names met in gdVIPEnum places the shared line and covers all
      // three; later ones are skipped, or the line would repeat.
      if (quest_line_done) continue;
      quest_line_done = true;
      std::string runs;
      for (const QuestRun& q : kQuestRuns) {
        const double v = r.number_or(q.name, 0);
        if (v == 0) continue;
        // The separator goes only between runs. At VIP 4, moneyquest 2, honorquest 0 and expquest
        // 1 give "VIP4每日金币任务+2次、经验任务+1次".
        if (!runs.empty()) runs += "、";
        runs += std::string(q.text) + "+" + num(v) + "次";
      }
      if (runs.empty()) continue;
      text = vip + "每日" + runs;
    }
    // The opening line already counts in lines.size(), so the first privilege is numbered 1, the
    // next 2.
    lines.push_back(num(static_cast<double>(lines.size())) + "、" + text);
  }
  return lines;
}

// Needs gdVIP and gdVIPEnum filled beforehand, since the texts are derived from both. Without
// gdVIP it writes no text, and an error in one level's data ends the whole step.
void step_vip_data(Layer& layer) {
  Env& env = layer.env();
  TableRef desc = env.guarded("gdVIPDesc");
  TableRef vip = env.table("gdVIP");
  if (!vip) return;
  vip->for_each([&](const Value& level, const Value&) {
    std::optional<int64_t> lvl = row_key(kVipWhere, level);
    // A row whose key gives no whole level is passed over and gets no description.
    if (!lvl) return;
    std::string text;
    for (const std::string& line : vip_desc_lines(env, *lvl)) {
      // The break goes between lines, so the text has none at its end.
      if (!text.empty()) text += "\n";
      text += line;
    }
    // Stored under the row's own key, so the order in which the rows are visited does not affect
    // the result.
    desc->set(level, Value(text));
  });
}

}  // namespace rpg::design
