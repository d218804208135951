// Loot tables (data/loot_data): the name index `gdLootnametoID` built at load, and the lookups the
// rules and the client make: by name, the treasure hunt by level and luck, the treasury dungeon's
// boss waves, and the list of items a loot table can give.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/layer.h"

namespace rpg::design {

// Loot table names that the item and dungeon rules look up and that must exist.
inline constexpr std::array<std::string_view, 5> kRuleLootNames = {
    "发财礼包1级", "发财礼包2级", "发财礼包3级", "活跃礼包的数据", "天地宝库一号BOSS"};
// The treasury dungeon's first boss; the bosses of the later waves use the following loot ids.
inline constexpr std::string_view kTreasuryFirstBoss = "天地宝库一号BOSS";
inline constexpr int64_t kTreasuryWaves = 10;

// The step of data/loot_data: keeps `gdLootnametoID` and sets in it, for every row of `gdLoots`
// (in id order), the row's `name` to its id. When two rows share a name the lower id keeps it.
// A row that is not a table or has no text `name` raises DataError.
void step_loot_data(Layer& layer);

// The loot id listed under `name` in `gdLootnametoID`; nothing when the name is not there.
std::optional<int64_t> loot_id_by_name(const Env& env, std::string_view name);

// The treasure-hunt loot for a level and a luck: the `gdTreasureHuntData` row with the greatest
// minimum level not above `level`, then in its `luckyloot` the greatest threshold not above `luck`.
// Nothing below the first row's level (or the first threshold's luck).
std::optional<int64_t> treasure_hunt_loot(const Env& env, double level, double luck);

// The reward loot of the treasury dungeon's `wave`-th boss (from 1): the id of its first boss's
// table plus `wave` - 1. Nothing when the name is missing.
std::optional<int64_t> treasury_boss_loot(const Env& env, int64_t wave);

// The item ids a loot table can give, for the client's reward list: its elements in order,
// descending into nested tables (type 1) at their place, each item id once in the order first met.
// Chances and counts are not looked at. A nested table already walked adds nothing again, so a
// nesting loop ends. Nothing for a missing table or one without `elems`.
std::vector<int64_t> loot_reward_items(const Env& env, int64_t loot_id);

}  // namespace rpg::design
