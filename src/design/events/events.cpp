#include "design/events/events.h"

#include <string>

#include "core/record.h"

namespace rpg::design {

namespace {

constexpr std::string_view kEventModule = "data/event_data";
constexpr std::string_view kEidWhere = "data/event_data EID";
constexpr std::string_view kEventsWhere = "data/event_data gdEventData";

// The table under EID; the global keeps it alive for the caller.
const Table& abbreviations(const Env& env) {
  const Value eid = env.get("EID");
  if (!eid.is_table()) throw DataError(std::string(kEventModule) + ": EID is not loaded");
  return eid.as_table();
}

}  // namespace

void step_event_data(Layer& layer) {
  // EID is the abbreviation table itself, so names the activity patches add to gdEventAbbr later
  // are EID members too. Holders of an earlier EID keep the table they took.
  Env& env = layer.env();
  env.set("EID", env.guarded("gdEventAbbr"));
}

std::optional<int64_t> find_event_id(const Env& env, std::string_view abbr) {
  const Table& eid = abbreviations(env);
  if (!eid.find(abbr)) return std::nullopt;
  return RecordReader(kEidWhere, Value("EID"), eid).integer(abbr);
}

int64_t event_id(const Env& env, std::string_view abbr) {
  if (auto id = find_event_id(env, abbr)) return *id;
  throw DataError(std::string(kEventModule) + ": EID has no event named '" + std::string(abbr) +
                  "'");
}

const Table* find_event(const Env& env, int64_t id) {
  const Value events = env.get("gdEventData");
  if (!events.is_table()) return nullptr;
  const Value* rec = events.as_table().find(id);
  if (!rec) return nullptr;
  if (!rec->is_table())
    throw DataError(std::string(kEventModule) + " gdEventData, key " + std::to_string(id) +
                    ": the record is a " + type_name(rec->type()) + ", not a table");
  return rec->table_ptr();
}

std::optional<EventRequirement> event_requirement(const Env& env, int64_t id) {
  const Table* rec = find_event(env, id);
  if (!rec) return std::nullopt;
  RecordReader r(kEventsWhere, Value(id), *rec);
  return EventRequirement{r.integer("requirelvl"), r.integer_or("reborn", 0)};
}

}  // namespace rpg::design
