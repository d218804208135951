// The client accessors by name: the native client calls every accessor by its bare name, with
// a list of arguments, and reads a list of answers. This table maps each name to an entry that
// takes and answers `Value` lists in the accessor's own order.
//
// The accessor family (client/access, namespace rpg::client::common_fun, one file per family):
// - An accessor keeps its script name, takes the ClientLayer and its arguments as Values (nil
//   for an argument left out) and answers a Value, or a struct of Values in the order the native
//   client reads them. An argument is used as passed: an id is looked up as it is (a text "12"
//   or a table finds no record), never converted or cast.
// - A record accessor (`cb_get_item_data` ...) answers the record itself, the table's own
//   TableRef, or nil. It reads through accessor_row (client/access/accessor_row.h), which counts
//   a row of another kind as missing and logs a miss through log.error as
//   "<accessor>, unknown <key name>:" followed by the id as passed.
// - A field accessor reads through its record accessor (so a miss is logged once, there) and
//   answers the field as stored, of whatever kind; its default only when the record or the field
//   is absent. An accessor of several values answers each on its own, with its own default.
// - A comparison by size (a level, an index, a count) takes a numeric text as its number and
//   anything else as 0 (compared_size); nothing that an accessor reads ever raises.
// - A fixed accessor answers constants and reads no table.
// - Nothing is cached, except where an accessor keeps state of the ClientLayer on purpose (the
//   animation paths, AccessState), so a reload shows at the next call.
// - Every accessor the native client calls gets a row in this table under its bare name, module
//   functions too (`get_prop`, `getMapList`); a test checks that no two rows share a name.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

// The arguments of one call: nil past the last one given.
class EntryArgs {
 public:
  explicit EntryArgs(std::span<const Value> values) : values_(values) {}
  const Value& operator[](size_t i) const { return i < values_.size() ? values_[i] : nil_; }
  std::span<const Value> all() const { return values_; }
  // The arguments from position `i` on (empty past the end).
  std::span<const Value> from(size_t i) const { return i < values_.size() ? values_.subspan(i) : std::span<const Value>(); }

 private:
  std::span<const Value> values_;
  Value nil_;
};

using EntryAnswers = std::vector<Value>;
using Entry = EntryAnswers (*)(ClientLayer&, const EntryArgs&);

struct EntryRow {
  std::string_view name;
  Entry call;
};

// Every row, in the table's order.
std::span<const EntryRow> entries();

// The row of a bare name, or null.
const EntryRow* find_entry(std::string_view name);

}  // namespace rpg::client
