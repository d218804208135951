#include "core/record.h"

#include <cmath>

namespace rpg {

void RecordReader::fail(std::string_view field, std::string_view problem) const {
  throw DataError(where_ + ", key " + to_display(key_) + ", field '" + std::string(field) +
                  "': " + std::string(problem));
}

namespace {
std::string got(const Value& v) { return std::string("got a ") + type_name(v.type()); }
}  // namespace

double RecordReader::number(std::string_view f) const {
  const Value* v = field(f);
  if (!v) fail(f, "missing (a number is required)");
  if (!v->is_number()) fail(f, "expected a number, " + got(*v));
  return v->as_number();
}

int64_t RecordReader::integer(std::string_view f) const {
  double d = number(f);
  if (!Value(d).is_integer()) fail(f, "expected a whole number, got " + number_to_text(d));
  return static_cast<int64_t>(d);
}

std::string_view RecordReader::text(std::string_view f) const {
  const Value* v = field(f);
  if (!v) fail(f, "missing (a text is required)");
  if (!v->is_string()) fail(f, "expected a text, " + got(*v));
  return v->as_string();
}

const Table& RecordReader::subtable(std::string_view f) const {
  const Value* v = field(f);
  if (!v) fail(f, "missing (a table is required)");
  if (!v->is_table()) fail(f, "expected a table, " + got(*v));
  return v->as_table();
}

double RecordReader::number_or(std::string_view f, double fallback) const {
  return field(f) ? number(f) : fallback;
}

int64_t RecordReader::integer_or(std::string_view f, int64_t fallback) const {
  return field(f) ? integer(f) : fallback;
}

std::string_view RecordReader::text_or(std::string_view f, std::string_view fallback) const {
  return field(f) ? text(f) : fallback;
}

const Table* RecordReader::subtable_or_null(std::string_view f) const {
  return field(f) ? &subtable(f) : nullptr;
}

}  // namespace rpg
