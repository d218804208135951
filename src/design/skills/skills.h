// Lookups over the skill records gdSkills (data/skill_data): one record per skill level.
#pragma once

#include <optional>

#include "core/layer.h"

namespace rpg::design {

// The record of a skill level, or null when gdSkills has none (or is not loaded).
const Table* find_skill(const Env& env, double id);

// The level a skill book of this record requires the learner to own first: the record just
// below in its family (id - 1) for a level above 1, nothing for a first level.
std::optional<int64_t> required_previous_level(const Env& env, double id);

}  // namespace rpg::design
