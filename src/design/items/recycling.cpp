/*
 * Picks a band table from an item's suite and finds the piece count for its level, reading the
 * item first because its suite decides which table is opened.
 */
#include "design/items/recycling.h"

#include <string>

#include "core/record.h"

namespace rpg::design {

namespace {

constexpr std::string_view kItemsWhere = "data/item_data gdItems";

// The record under `key` of `table`, or null when absent; a row that is not a record is a
// DataError.
const Table* record_at(std::string_view where, const Table& table, const Value& key) {
  // A nil key counts as absent and never reaches the table lookup.
  const Value* v = key.is_nil() ? nullptr : table.find(key);
  if (!v) return nullptr;
  if (!v->is_table())
    throw DataError(std::string(where) + ", key " + to_display(key) +
                    ": expected a record, got a " + type_name(v->type()));
  return &v->as_table();
}

}  // namespace

int64_t get_prop_spider(const Env& env, Host& host, const Value& sid) {
  int64_t suite = 0;
  int64_t level = 0;
  if (TableRef items = env.table("gdItems")) {
    if (const Table* rec = record_at(kItemsWhere, *items, sid)) {
      RecordReader r(kItemsWhere, sid, *rec);
      suite = r.integer_or("suite_id", 0);
      level = r.integer_or("req_level", 0);
    }
  }
  const char* name = suite == 0 ? "gdSpiderParts" : "gdSpiderPackages";
  const std::string where = std::string("data/sprider_data ") + name;
  TableRef bands = env.table(name);
  const int64_t count = bands ? bands->length() : 0;
  if (count < 1) {
    host.log_error("allcnt = " + number_to_text(static_cast<double>(count)));
    return 0;
  }
  for (int64_t band = 1; band <= count; ++band) {
    // The dereference relies on length() covering only filled positions. Both bounds are inclusive
    // and the first match wins: with bands 1-40 and 40-80, level 40 takes the first, and later
    // bands stay unread.
    RecordReader r(where, Value(band), *record_at(where, *bands, Value(band)));
    if (r.integer("minlvl") <= level && level <= r.integer("maxlvl")) return r.integer("reqcnt");
  }
  // A level outside the bands gives 0 without logging, unlike an empty table.
  return 0;
}

}  // namespace rpg::design
