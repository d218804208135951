// Event records and event ids: lookups over gdEventData and EID (the table gdEventAbbr).
// `step_event_data` (steps.h) makes EID the current gdEventAbbr after the module's content ran.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/layer.h"
#include "table/env.h"

namespace rpg::design {

// The event id under an abbreviation of EID, or nothing when EID lacks the name. Throws
// DataError when EID is not loaded or holds something other than a whole number there.
std::optional<int64_t> find_event_id(const Env& env, std::string_view abbr);
// The same, for names the rules rely on: an unknown name is a DataError naming it.
int64_t event_id(const Env& env, std::string_view abbr);

// The record of an event, or null when gdEventData has none (or is not loaded). The pointer
// stays valid while gdEventData holds the record (a reload of the module replaces the table).
const Table* find_event(const Env& env, int64_t id);

// What an event asks of a player: `requirelvl` (required), and `reborn`, where a missing value
// counts as 0.
struct EventRequirement {
  int64_t level = 0;
  int64_t reborn = 0;
};
// Nothing when the event has no record; DataError when `requirelvl` is missing or a present field
// is not a whole number.
std::optional<EventRequirement> event_requirement(const Env& env, int64_t id);

// Step of data/event_data: EID names the abbreviation table (`gdEventAbbr`) itself.
void step_event_data(Layer& layer);

}  // namespace rpg::design
