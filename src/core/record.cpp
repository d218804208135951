#include "core/record.h"

#include <stdexcept>

#include "core/whole.h"

namespace rpg {

namespace {
std::string got(const Value& v) { return std::string("got a ") + type_name(v.type()); }
}  // namespace

RecordReader::RecordReader(const RecordReader& parent, Step step, const Table& table)
    : where_(parent.where_), key_(parent.key_), rec_(table), steps_(parent.steps_), depth_(parent.depth_),
      entry_field_(parent.entry_field_), owner_key_(parent.owner_key_) {
  if (depth_ == kMaxDepth) throw std::logic_error("a record read nests deeper than the reader holds");
  steps_[depth_++] = step;
}

void RecordReader::append_where(std::string& out) const {
  out += where_;
  if (entry_field_.empty()) return;
  out += '[';
  out += to_display(owner_key_);
  out += "].";
  out += entry_field_;
}

void RecordReader::append_path(std::string& out) const {
  for (size_t i = 0; i < depth_; ++i) {
    const Step& s = steps_[i];
    if (s.field.empty()) {
      out += '[';
      out += std::to_string(s.index);
      out += ']';
    } else {
      if (!out.empty()) out += '.';
      out += s.field;
    }
  }
}

std::string RecordReader::field_path(std::string_view field) const {
  std::string path;
  append_path(path);
  if (!path.empty()) path += '.';
  path += field;
  return path;
}

std::string RecordReader::index_path(int64_t index) const {
  std::string path;
  append_path(path);
  return path + "[" + std::to_string(index) + "]";
}

void RecordReader::fail_with(std::string_view path, std::string_view problem) const {
  std::string text;
  append_where(text);
  text += ", key " + to_display(key_) + ", field '";
  text += path;
  text += "': ";
  text += problem;
  throw DataError(text);
}

void RecordReader::fail(std::string_view field, std::string_view problem) const {
  fail_with(field_path(field), problem);
}

void RecordReader::fail_at(int64_t index, std::string_view problem) const {
  fail_with(index_path(index), problem);
}

void RecordReader::fail_path(const std::string& path, std::string_view problem) const {
  fail_with(path, problem);
}

void RecordReader::fail_entry(std::string_view field, const Value& n, std::string_view problem) const {
  std::string text;
  append_where(text);
  text += "[" + to_display(key_) + "].";
  text += field;
  text += ", key " + to_display(n) + ": ";
  text += problem;
  throw DataError(text);
}

RecordReader RecordReader::entry(std::string_view field, const Value& n, const Table& entry) const {
  if (depth_ != 0 || !entry_field_.empty())
    throw std::logic_error("list entries are read from a reader of a whole row");
  RecordReader r(where_, n, entry);
  r.entry_field_ = field;
  r.owner_key_ = key_;
  return r;
}

// ---- number wording

// The required reads: a missing member is a fault, a present one reads as the optional read does.

double RecordReader::number(std::string_view f) const {
  const Value* v = rec_.find(f);
  if (!v) fail(f, "missing (a number is required)");
  return number_or(f, v, 0);
}

int64_t RecordReader::integer(std::string_view f) const {
  const Value* v = rec_.find(f);
  if (!v) fail(f, "missing (a number is required)");
  return integer_or(f, v, 0);
}

std::string_view RecordReader::text(std::string_view f) const {
  const Value* v = rec_.find(f);
  if (!v) fail(f, "missing (a text is required)");
  return text_or(f, v, "");
}

const Table& RecordReader::subtable(std::string_view f) const {
  const Value* v = rec_.find(f);
  if (!v) fail(f, "missing (a table is required)");
  return *subtable_or_null(f, v);
}

double RecordReader::number_or(std::string_view f, double fallback) const {
  return number_or(f, rec_.find(f), fallback);
}

double RecordReader::number_or(std::string_view f, const Value* v, double fallback) const {
  if (!v) return fallback;
  if (!v->is_number()) fail(f, "expected a number, " + got(*v));
  return v->as_number();
}

int64_t RecordReader::integer_or(std::string_view f, int64_t fallback) const {
  return integer_or(f, rec_.find(f), fallback);
}

int64_t RecordReader::integer_or(std::string_view f, const Value* v, int64_t fallback) const {
  if (!v) return fallback;
  Value n(number_or(f, v, 0));
  if (std::optional<int64_t> whole = to_whole(n)) return *whole;
  fail(f, whole_problem(n, whole_fault(n)));
}

std::string_view RecordReader::text_or(std::string_view f, std::string_view fallback) const {
  return text_or(f, rec_.find(f), fallback);
}

std::string_view RecordReader::text_or(std::string_view f, const Value* v, std::string_view fallback) const {
  if (!v) return fallback;
  if (!v->is_string()) fail(f, "expected a text, " + got(*v));
  return v->as_string();
}

const Table* RecordReader::subtable_or_null(std::string_view f) const {
  return subtable_or_null(f, rec_.find(f));
}

const Table* RecordReader::subtable_or_null(std::string_view f, const Value* v) const {
  if (!v) return nullptr;
  if (!v->is_table()) fail(f, "expected a table, " + got(*v));
  return &v->as_table();
}

// ---- whole-number wording

int64_t RecordReader::whole_value(const Value& v, std::string_view field) const {
  if (std::optional<int64_t> n = to_whole(v)) return *n;
  fail(field, whole_problem(v, whole_fault(v)));
}

int64_t RecordReader::whole(std::string_view f) const {
  const Value* v = rec_.find(f);
  if (!v) fail(f, "missing (a whole number is required)");
  return whole_value(*v, f);
}

int64_t RecordReader::whole_or(std::string_view f, int64_t fallback) const {
  return whole_or(f, rec_.find(f), fallback);
}

int64_t RecordReader::whole_or(std::string_view f, const Value* v, int64_t fallback) const {
  return v ? whole_value(*v, f) : fallback;
}

std::optional<int64_t> RecordReader::optional_whole(std::string_view f) const {
  const Value* v = rec_.find(f);
  if (!v) return std::nullopt;
  return whole_value(*v, f);
}

int64_t RecordReader::whole_at(int64_t index) const {
  const Value* v = rec_.find(index);
  if (!v) fail_at(index, "missing (a whole number is required)");
  if (std::optional<int64_t> n = to_whole(*v)) return *n;
  fail_at(index, whole_problem(*v, whole_fault(*v)));
}

// ---- nested tables

RecordReader RecordReader::element(int64_t index) const {
  const Value* v = rec_.find(index);
  if (!v) fail_at(index, "missing (a table is required)");
  if (!v->is_table()) fail_at(index, "expected a table, " + got(*v));
  return RecordReader(*this, Step{{}, index}, v->as_table());
}

RecordReader RecordReader::child(std::string_view field) const {
  const Value* v = rec_.find(field);
  if (!v) fail(field, "missing (a table is required)");
  if (!v->is_table()) fail(field, "expected a table, " + got(*v));
  return RecordReader(*this, Step{field, 0}, v->as_table());
}

RecordReader RecordReader::nested(std::string_view field, const Table& table) const {
  return RecordReader(*this, Step{field, 0}, table);
}

// ---- field keys

FieldKeys::FieldKeys(std::span<const std::string_view> names) : names_(names) {
  if (names.size() >= UINT8_MAX) throw std::logic_error("too many field names for one key list");
  size_t cap = 8;
  while (cap < 4 * names.size()) cap *= 2;  // short probes: at most a quarter full
  by_hash_.assign(cap, 0);
  mask_ = cap - 1;
  keys_.reserve(names.size());
  for (size_t n = 0; n < names.size(); ++n) {
    const Value& key = keys_.emplace_back(names[n]);
    size_t i = key.string_hash() & mask_;
    for (; by_hash_[i] != 0; i = (i + 1) & mask_)
      if (keys_[by_hash_[i] - 1u] == key) throw std::logic_error("a field name is listed twice");
    by_hash_[i] = static_cast<uint8_t>(n + 1);
  }
}

void FieldKeys::gather(const Table& record, std::span<const Value*> found) const {
  if (found.size() != keys_.size()) throw std::logic_error("a field list gathered into a list of another size");
  for (const Value*& f : found) f = nullptr;
  record.visit([&](const Value& key, const Value& value) {
    if (!key.is_string()) return;
    for (size_t i = key.string_hash() & mask_; by_hash_[i] != 0; i = (i + 1) & mask_) {
      const size_t n = by_hash_[i] - 1u;
      // The same text is the same bytes; a key made on no intern set still compares by bytes.
      if (keys_[n].as_string().data() == key.as_string().data() || keys_[n] == key) {
        found[n] = &value;
        return;
      }
    }
  });
}

void fail_row(std::string_view where, const std::string& key, std::string_view problem) {
  throw DataError(std::string(where) + ", key " + key + ": " + std::string(problem));
}

const Table& row_table(std::string_view where, const std::string& key, const Value& v) {
  if (!v.is_table()) fail_row(where, key, std::string("expected a table, got a ") + type_name(v.type()));
  return v.as_table();
}

}  // namespace rpg
