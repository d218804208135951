// Quests (data/quest_data `gdQuests`) and the daily quest rewards (data/quest_data_ex
// `gdReward`, `gdSpecialQuest`). Quest progress, acceptance and hand-in are the game server's;
// the layer reads the records to describe quests and to check collection targets. Lookups read
// the tables from the Env they are given; a field of the wrong type is a DataError naming
// table, key and field.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/host.h"
#include "table/env.h"

namespace rpg::design {

// `cb_get_quest_data` (qid): the quest record (shared with the table), or null; a missing quest
// is logged as an error ("cb_get_quest_data, unknown qid:" and the id).
TableRef cb_get_quest_data(const Env& env, Host& host, int64_t qid);

// What the client shows of a quest: the fields read through cb_get_quest_data, "" or 0 for a
// missing quest (logged once) or field.
struct QuestInfo {
  std::string name;
  std::string des;
  std::string target_content;
  int64_t npc_src = 0;
  int64_t npc_tgt = 0;
  int64_t target_datay = 0;
  int64_t req_lvl = 0;
};
QuestInfo quest_info(const Env& env, Host& host, int64_t qid);

// Whether an available quest may be accepted: always for a player with one or more rebirths,
// otherwise once the level reaches `req_lvl`. While it may not, the tracker shows the level
// the quest needs.
bool quest_acceptable(const QuestInfo& quest, int64_t level, int64_t reborn);

// The tracker's target text of a quest in progress: `target_content`, followed when
// `target_datay` is above 0 by the progress in brackets: "(" current "/" target_datay ")".
std::string quest_target_text(const QuestInfo& quest, int64_t progress);

// The progress notice of a quest: name ":" current "/" target_datay; "" when `target_datay`
// is 0 (and so for a quest without a record).
std::string quest_progress_notice(const QuestInfo& quest, int64_t progress);

// How many of `item` a player's current quests ask for: the sum of `target_datay` of every
// quest among `current_quests` (one per quest line; ids without a record are passed over)
// whose `type` is the game server's `type_ItemCollect` and whose `target_datax` is `item`.
int64_t quest_collect_required(const Env& env, std::span<const int64_t> current_quests,
                               int64_t type_item_collect, int64_t item);

}  // namespace rpg::design
