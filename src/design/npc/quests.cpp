#include "design/npc/quests.h"

#include <string>

#include "core/record.h"

namespace rpg::design {

namespace {

constexpr std::string_view kQuestsWhere = "data/quest_data gdQuests";

std::string count_text(int64_t n) { return number_to_text(static_cast<double>(n)); }

// The record under `qid`, or null when absent; a row that is not a record is a DataError.
const Table* quest_record(const Env& env, int64_t qid) {
  TableRef quests = env.table("gdQuests");
  const Value* rec = quests ? quests->find(qid) : nullptr;
  if (!rec) return nullptr;
  if (!rec->is_table())
    throw DataError(std::string(kQuestsWhere) + ", key " + count_text(qid) +
                    ": expected a record, got a " + type_name(rec->type()));
  return &rec->as_table();
}

}  // namespace

TableRef cb_get_quest_data(const Env& env, Host& host, int64_t qid) {
  if (!quest_record(env, qid)) {
    host.log_error("cb_get_quest_data, unknown qid:" + count_text(qid));
    return {};
  }
  return env.table("gdQuests")->find(qid)->table_ref();
}

QuestInfo quest_info(const Env& env, Host& host, int64_t qid) {
  QuestInfo out;
  TableRef rec = cb_get_quest_data(env, host, qid);
  if (!rec) return out;
  RecordReader r(kQuestsWhere, Value(qid), *rec);
  out.name = r.text_or("name", "");
  out.des = r.text_or("des", "");
  out.target_content = r.text_or("target_content", "");
  out.npc_src = r.integer_or("npc_src", 0);
  out.npc_tgt = r.integer_or("npc_tgt", 0);
  out.target_datay = r.integer_or("target_datay", 0);
  out.req_lvl = r.integer_or("req_lvl", 0);
  return out;
}

bool quest_acceptable(const QuestInfo& quest, int64_t level, int64_t reborn) {
  return reborn > 0 || level >= quest.req_lvl;
}

std::string quest_target_text(const QuestInfo& quest, int64_t progress) {
  std::string out = quest.target_content;
  if (quest.target_datay > 0) {
    out += '(';
    out += count_text(progress);
    out += '/';
    out += count_text(quest.target_datay);
    out += ')';
  }
  return out;
}

std::string quest_progress_notice(const QuestInfo& quest, int64_t progress) {
  if (quest.target_datay == 0) return {};
  return quest.name + ":" + count_text(progress) + "/" + count_text(quest.target_datay);
}

int64_t quest_collect_required(const Env& env, std::span<const int64_t> current_quests,
                               int64_t type_item_collect, int64_t item) {
  int64_t required = 0;
  for (int64_t qid : current_quests) {
    const Table* rec = quest_record(env, qid);
    if (!rec) continue;
    RecordReader r(kQuestsWhere, Value(qid), *rec);
    if (r.integer_or("type", 0) == type_item_collect && r.integer_or("target_datax", 0) == item)
      required += r.integer_or("target_datay", 0);
  }
  return required;
}

}  // namespace rpg::design
