// Lookups over the skill records gdSkills (data/skill_data): one record per skill level.
#pragma once

#include <optional>
#include <string>

#include "core/layer.h"

namespace rpg::design {

// The record of a skill level, or null when gdSkills has none (or is not loaded).
const Table* find_skill(const Env& env, double id);

// The record as the client's accessors read it: a missing record reads as empty (null) and is
// logged as an error, except for id 6020, which is looked up without a record on purpose.
const Table* lookup_skill(Layer& layer, double id);

// The sound file of a cast: "data-a/sound/" + name + ".mp3" for a name of more than one
// character; "" for `sound` 0, a shorter name or a missing record.
std::string skill_sound_path(const Env& env, double id);

// The animation of a cast in a display state: `effect_mid` for state 1, `effect_tgt` for state 2,
// `effect_src` for any other, under "data-a/animation/effect/"; "e_000" when the record or the
// field is missing.
std::string skill_effect_path(const Env& env, double id, int state);

// The level a skill book of this record requires the learner to own first: the record just
// below in its family (id - 1) for a level above 1, nothing for a first level.
std::optional<int64_t> required_previous_level(const Env& env, double id);

}  // namespace rpg::design
