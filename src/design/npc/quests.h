// Quests (data/quest_data `gdQuests`) and the daily quest rewards (data/quest_data_ex
// `gdReward`, `gdSpecialQuest`). Quest progress, acceptance and hand-in are the game server's;
// the layer reads the records to describe quests and to check collection targets. Lookups read
// the tables from the Env they are given; a field of the wrong type is a DataError naming
// table, key and field.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "table/env.h"

namespace rpg::design {

// What a quest notice shows of a quest record: its name and target count.
struct QuestInfo {
  std::string name;
  std::string des;
  std::string target_content;
  int64_t npc_src = 0;
  int64_t npc_tgt = 0;
  int64_t target_datay = 0;
  int64_t req_lvl = 0;
};

// The progress notice of a quest: name ":" current "/" target_datay; "" when `target_datay`
// is 0 (and so for a quest without a record).
std::string quest_progress_notice(const QuestInfo& quest, int64_t progress);

// How many of `item` a player's current quests ask for: the sum of `target_datay` of every
// quest among `current_quests` (one per quest line; ids without a record are passed over)
// whose `type` is the game server's `type_ItemCollect` and whose `target_datax` is `item`.
int64_t quest_collect_required(const Env& env, std::span<const int64_t> current_quests,
                               int64_t type_item_collect, int64_t item);

}  // namespace rpg::design
