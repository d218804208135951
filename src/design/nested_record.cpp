/*
 * Reads fields of nested tables and reports failures as a DataError that spells out the field's
 * path. element and child return a new reader over the inner table with a longer path, so chained
 * calls build up "monsters[2].posx" step by step. Readers refer to their table without copying it,
 * so the table must outlive them. Whole-number reads share whole, and failures end in fail_path.
 */
#include "design/nested_record.h"

namespace rpg::design {

namespace {
std::string got(const Value& v) { return std::string("got a ") + type_name(v.type()); }
}  // namespace

std::string NestedRecord::field_path(std::string_view field) const {
  // The row itself has an empty path, so its fields get no leading dot: "posx", not ".posx".
  if (path_.empty()) return std::string(field);
  return path_ + "." + std::string(field);
}

std::string NestedRecord::index_path(int64_t index) const {
  return path_ + "[" + std::to_string(index) + "]";
}

// Must throw: callers go on to use the value right after a failed test, with no return of their
// own.
void NestedRecord::fail_path(const std::string& path, std::string_view problem) const {
  throw DataError(std::string(where_) + ", key " + to_display(key_) + ", field '" + path +
                  "': " + std::string(problem));
}

int64_t NestedRecord::whole(const Value& v, const std::string& path) const {
  if (!v.is_number()) fail_path(path, "expected a whole number, " + got(v));
  // Tested before the cast, which would silently cut 2.5 to 2; the message shows the number
  // itself, since its type is already right.
  if (!v.is_integer()) fail_path(path, "expected a whole number, got " + number_to_text(v.as_number()));
  return static_cast<int64_t>(v.as_number());
}

int64_t NestedRecord::integer_or(std::string_view field, int64_t fallback) const {
  const Value* v = table_.find(field);
  return v ? whole(*v, field_path(field)) : fallback;
}

double NestedRecord::number_or(std::string_view field, double fallback) const {
  const Value* v = table_.find(field);
  if (!v) return fallback;
  if (!v->is_number()) fail(field, "expected a number, " + got(*v));
  return v->as_number();
}

std::string_view NestedRecord::text_or(std::string_view field, std::string_view fallback) const {
  const Value* v = table_.find(field);
  // The caller's own fallback comes back as a view, so one made from a temporary string must not
  // be kept past the call.
  if (!v) return fallback;
  if (!v->is_string()) fail(field, "expected a text, " + got(*v));
  return v->as_string();
}

std::optional<int64_t> NestedRecord::optional_integer(std::string_view field) const {
  const Value* v = table_.find(field);
  if (!v) return std::nullopt;
  return whole(*v, field_path(field));
}

const Table* NestedRecord::subtable_or_null(std::string_view field) const {
  const Value* v = table_.find(field);
  if (!v) return nullptr;
  if (!v->is_table()) fail(field, "expected a table, " + got(*v));
  // Points into the outer table; null means absent and never a wrong type.
  return &v->as_table();
}

int64_t NestedRecord::integer(std::string_view field) const {
  const Value* v = table_.find(field);
  if (!v) fail(field, "missing (a whole number is required)");
  return whole(*v, field_path(field));
}

double NestedRecord::number(std::string_view field) const {
  const Value* v = table_.find(field);
  if (!v) fail(field, "missing (a number is required)");
  if (!v->is_number()) fail(field, "expected a number, " + got(*v));
  return v->as_number();
}

NestedRecord NestedRecord::element(int64_t index) const {
  // Built before the lookup because the errors need it too; on success it moves into the new
  // reader.
  std::string path = index_path(index);
  const Value* v = table_.find(index);
  if (!v) fail_path(path, "missing (a table is required)");
  if (!v->is_table()) fail_path(path, "expected a table, " + got(*v));
  return NestedRecord(where_, key_, std::move(path), v->as_table());
}

NestedRecord NestedRecord::child(std::string_view field) const {
  const Value* v = table_.find(field);
  std::string path = field_path(field);
  if (!v) fail_path(path, "missing (a table is required)");
  if (!v->is_table()) fail_path(path, "expected a table, " + got(*v));
  return NestedRecord(where_, key_, std::move(path), v->as_table());
}

int64_t NestedRecord::integer_at(int64_t index) const {
  std::string path = index_path(index);
  const Value* v = table_.find(index);
  // A hole in a list is an error here, not a 0.
  if (!v) fail_path(path, "missing (a whole number is required)");
  return whole(*v, path);
}

}  // namespace rpg::design
