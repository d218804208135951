/*
 * Builds the progress line of a quest and adds up how many of an item the current quests ask for.
 * The notice uses a QuestInfo the caller has filled, while the sum reads gdQuests for each id
 * through quest_record.
 */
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

std::string quest_progress_notice(const QuestInfo& quest, int64_t progress) {
  if (quest.target_datay == 0) return {};
  // Progress is not capped: 12 of 10 shows as "12/10".
  return quest.name + ":" + count_text(progress) + "/" + count_text(quest.target_datay);
}

int64_t quest_collect_required(const Env& env, std::span<const int64_t> current_quests,
                               int64_t type_item_collect, int64_t item) {
  int64_t required = 0;
  // An id listed twice is counted twice.
  for (int64_t qid : current_quests) {
    const Table* rec = quest_record(env, qid);
    if (!rec) continue;
    RecordReader r(kQuestsWhere, Value(qid), *rec);
    // The item field is read only when the type matches, so a wrongly typed `target_datax` on
    // another kind of quest raises nothing here.
    if (r.integer_or("type", 0) == type_item_collect && r.integer_or("target_datax", 0) == item)
      required += r.integer_or("target_datay", 0);
  }
  return required;
}

}  // namespace rpg::design
