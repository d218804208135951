/*
 * Looks up an activity's version leniently, with 1 for whatever cannot be read, while the load
 * step is strict and throws DataError on a bad record.
 */
#include "design/activity/activity_versions.h"

#include <string>

#include "core/record.h"
#include "core/whole.h"

namespace rpg::design {

namespace {

constexpr std::string_view kWhere = "data/ActivityCfgVer tActivityCfgVer";

}  // namespace

int64_t GetActivityCfgVer(const Env& env, const Value& ID) {
  TableRef versions = env.table(kActivityCfgVer);
  if (!versions || ID.is_nil()) return 1;
  const Value* rec = versions->find(ID);
  if (!rec || !rec->is_table()) return 1;
  const Value* ver = rec->as_table().find("Ver");
  // A `Ver` that is missing, not a number or fractional, such as 2.5, leaves `n` empty and so
  // reads as version 1.
  std::optional<int64_t> n = ver ? to_whole(*ver) : std::nullopt;
  return n ? *n : 1;
}

void step_ActivityCfgVer(Layer& layer) {
  TableRef versions = layer.env().table(kActivityCfgVer);
  if (!versions) throw DataError(std::string(kWhere) + ": the table is missing");
  versions->for_each([](const Value& key, const Value& rec) {
    const int64_t id = whole_key(kWhere, key);
    if (!rec.is_table())
      throw DataError(std::string(kWhere) + ", key " + std::to_string(id) + ": the record is a " +
                      type_name(rec.type()) + ", not a table");
    RecordReader r(kWhere, key, rec.as_table());
    // The lookup goes by key alone, so this keeps the record's own `ID` from disagreeing with it.
    if (r.whole("ID") != id) r.fail("ID", "differs from the key");
    if (r.whole("Ver") < 1) r.fail("Ver", "below 1");
  });
}

}  // namespace rpg::design
