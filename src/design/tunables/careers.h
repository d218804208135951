// Lookups of the character progression tables: the experience curve (data/level_data) and the
// level cap by rebirth count (data/attribute_data).
#pragma once

#include <cstdint>
#include <optional>

#include "table/env.h"

namespace rpg::design {

// The level cap of a rebirth count that has no `gdEvolutionCondition` row.
inline constexpr int64_t kDefaultLevelCap = 70;

// The experience total at the end of `level` (its `gdlevelupexp` row); 0 for level 0; nothing for
// a level without a row. Totals pass 2^31, so they stay doubles.
std::optional<double> level_total_exp(const Env& env, int64_t level);

// The experience that level `level` itself takes: row `level` minus row `level` - 1 (level 0
// counting as 0); nothing when either row is missing.
std::optional<double> level_exp(const Env& env, int64_t level);

// The highest level a player with `reborn` rebirths may reach: `maxlvl` of its
// `gdEvolutionCondition` row, 70 without a row.
int64_t evolution_level_cap(const Env& env, int64_t reborn);

// The level-up item: nothing (refused with `LevelMax`) when `level` + 1 would pass the cap of the
// rebirth count, or when the curve has no row for `level`; otherwise the experience to grant, which
// is the experience of the current level less `exp_held`.
std::optional<double> level_up_item_exp(const Env& env, int64_t level, int64_t reborn, double exp_held);

}  // namespace rpg::design
