// The item lists the bag and forging screens treat in special ways (script/itemspecial_data):
// quick use, batch use, junk (`gdRubishEquipResList` of data/rubish_data), rebirth forging,
// equipment upgrade, wing merge (`itemSpecialMerged`), the pet eggs and the suit test. The list
// predicates answer true or false; item ids compare as numbers.
#pragma once

#include <cstdint>
#include <span>

#include "table/env.h"

namespace rpg::client {

// The fixed lists, in their order.
std::span<const int64_t> fast_use_items();
std::span<const int64_t> special_reborn_items();
std::span<const int64_t> special_upgrade_items();
std::span<const int64_t> batched_using_items();

bool ItemCheckCanFastUse(const Value& sid);
bool ItemCheckSpecialReborn(const Value& sid);
bool ItemCheckRubish(const Env& env, const Value& sid);
bool ItemCheckSpecialUpgrade(const Value& sid);
bool ItemCheckSpecialBatchedUsing(const Value& sid);
// True when `itemSpecialMerged` lists the item (to its first gap).
bool ItemCheckSpecialMerge(const Env& env, const Value& sid);
// The number of entries of `itemSpecialMerged`.
int64_t getitemspecialMergeLength(const Env& env);

// The egg code of a pet egg (38000 -1, 38001 -2, 38003 -3), 0 for any other item.
int64_t ItemCheckPetDesc(const Value& sid);
// The pet an egg code hatches (-1 10000, -2 10001, -3 10003), 0 for any other code.
int64_t ItemCheckPetSid(const Value& code);

// `checkBaiDa` (suitid, itemtype): true when some `gdItems` record has that `suite_id` and
// `type`, counting only records whose `suite_id` lies in 1..98 and whose `type` is above 0; it
// looks through every record on each call. False when either argument is missing.
bool checkBaiDa(const Env& env, const Value& suitid, const Value& itemtype);

}  // namespace rpg::client
