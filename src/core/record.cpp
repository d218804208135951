/*
 * Reads typed fields out of a data table and throws a DataError naming the place when a field is
 * missing or of the wrong kind. A reader carries its row's key and the steps taken down from that
 * row: child, element and nested copy the trail and add a step, while entry starts a fresh one for
 * a list entry. The fail calls turn the trail into text. Beside the readers, FieldKeys collects a
 * record's listed fields in one pass, and rows_in_memory_order sorts rows by the address of their
 * tables.
 */
#include "core/record.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/whole.h"

namespace rpg {

namespace {
std::string got(const Value& v) { return std::string("got a ") + type_name(v.type()); }
}  // namespace

RecordReader::RecordReader(const RecordReader& parent, Step step, const Table& table)
    : where_(parent.where_), key_(parent.key_), rec_(table), depth_(parent.depth_),
      entry_field_(parent.entry_field_), owner_key_(parent.owner_key_) {
  // Tested before steps_ is written. Too deep a read is a mistake in the calling code, not in the
  // data, hence logic_error and not DataError.
  if (depth_ == kMaxDepth) throw std::logic_error("a record read nests deeper than the reader holds");
  std::copy_n(parent.steps_.begin(), depth_, steps_.begin());
  steps_[depth_++] = step;
}

// For a reader made by entry, the owning row goes in here: where "w", owner key 5 and entry field
// "drops" give "w[5].drops". Other readers give plain "w".
void RecordReader::append_where(std::string& out) const {
  out += where_;
  if (entry_field_.empty()) return;
  out += '[';
  out += to_display(owner_key_);
  out += "].";
  out += entry_field_;
}

// Steps "cost", index 2, "id" give "cost[2].id". The caller passes an empty out, since a name puts
// a dot before itself whenever out already holds text.
void RecordReader::append_path(std::string& out) const {
  for (size_t i = 0; i < depth_; ++i) {
    const Step& s = steps_[i];
    // A name length of 0 marks an index step.
    if (s.field_size == 0) {
      out += '[';
      out += std::to_string(s.index);
      out += ']';
    } else {
      if (!out.empty()) out += '.';
      out += s.name();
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

// With where "w", key 7 and path "cost[2].id" the text is "w, key 7, field 'cost[2].id': " and
// then the problem.
void RecordReader::fail_with(std::string_view path, std::string_view problem) const {
  std::string text;
  append_where(text);
  text += ", key " + to_display(key_) + ", field '";
  text += path;
  text += "': ";
  text += problem;
  throw DataError(text);
}

void RecordReader::fail_type(std::string_view field, std::string_view expected, const Value& v) const {
  fail(field, std::string(expected) + got(v));
}

void RecordReader::fail_whole(std::string_view field, const Value& v) const {
  fail(field, whole_problem(v, whole_fault(v)));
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

// Blames a whole list entry, so no field path follows: row 7, field "drops" and entry 2 give
// "w[7].drops, key 2: " and the problem.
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
  // There is room for one owner key only, so a list entry cannot be opened from another entry, nor
  // from a nested table whose steps would be lost.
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
  // fail throws, so v is not null after the check, and the 0 handed on merely fills the fallback
  // parameter.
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
  // The dereference relies on the pointer overload giving a table or throwing when v is set.
  return *subtable_or_null(f, v);
}

double RecordReader::number_or(std::string_view f, double fallback) const {
  return number_or(f, rec_.find(f), fallback);
}

int64_t RecordReader::integer_or(std::string_view f, int64_t fallback) const {
  return integer_or(f, rec_.find(f), fallback);
}

std::string_view RecordReader::text_or(std::string_view f, std::string_view fallback) const {
  return text_or(f, rec_.find(f), fallback);
}

const Table* RecordReader::subtable_or_null(std::string_view f) const {
  return subtable_or_null(f, rec_.find(f));
}

// ---- whole-number wording

int64_t RecordReader::whole(std::string_view f) const {
  const Value* v = rec_.find(f);
  if (!v) fail(f, "missing (a whole number is required)");
  return whole_value(*v, f);
}

int64_t RecordReader::whole_or(std::string_view f, int64_t fallback) const {
  return whole_or(f, rec_.find(f), fallback);
}

std::optional<int64_t> RecordReader::optional_whole(std::string_view f) const {
  const Value* v = rec_.find(f);
  // Empty stands for an absent member only; a present one goes through the same conversion as in
  // whole.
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
  return RecordReader(*this, Step{nullptr, 0, index}, v->as_table());
}

RecordReader RecordReader::child(std::string_view field) const {
  const Value* v = rec_.find(field);
  if (!v) fail(field, "missing (a table is required)");
  if (!v->is_table()) fail(field, "expected a table, " + got(*v));
  // The step keeps the name's pointer and length, not a copy, so the text behind field must
  // outlive this reader and those made from it.
  return RecordReader(*this, Step{field.data(), field.size(), 0}, v->as_table());
}

// For a caller that already holds the table: nothing is looked up, and field only names the step
// in messages.
RecordReader RecordReader::nested(std::string_view field, const Table& table) const {
  return RecordReader(*this, Step{field.data(), field.size(), 0}, table);
}

// ---- field keys

FieldKeys::FieldKeys(std::span<const std::string_view> names) : names_(names) {
  // Slots hold a name's position plus one in a uint8_t, with 0 meaning empty, which bounds the
  // list.
  if (names.size() >= UINT8_MAX) throw std::logic_error("too many field names for one key list");
  // The size stays a power of two so that mask_ can wrap the probes: 10 names need 40 slots and
  // get 64.
  size_t cap = 8;
  while (cap < 4 * names.size()) cap *= 2;  // short probes: at most a quarter full
  by_hash_.assign(cap, 0);
  mask_ = cap - 1;
  keys_.reserve(names.size());
  for (size_t n = 0; n < names.size(); ++n) {
    const Value& key = keys_.emplace_back(names[n]);
    size_t i = key.string_hash() & mask_;
    // Equal names start at the same slot, so walking to the first empty one meets an earlier twin.
    for (; by_hash_[i] != 0; i = (i + 1) & mask_)
      if (keys_[by_hash_[i] - 1u] == key) throw std::logic_error("a field name is listed twice");
    by_hash_[i] = static_cast<uint8_t>(n + 1);
  }
}

// found[n] answers the n-th listed name and points into the record, so it holds only while the
// record is unchanged.
void FieldKeys::gather(const Table& record, std::span<const Value*> found) const {
  if (found.size() != keys_.size()) throw std::logic_error("a field list gathered into a list of another size");
  // Clears what an earlier record left, so a field this record lacks reads as null.
  for (const Value*& f : found) f = nullptr;
  record.visit([&](const Value& key, const Value& value) {
    const size_t n = index_of(key);
    // A key that is not listed gives an index outside found and is passed over.
    if (n < found.size()) found[n] = &value;
  });
}

std::vector<RowAt> rows_in_memory_order(const Table& rows) {
  std::vector<RowAt> out;
  out.reserve(rows.size());
  uintptr_t lo = UINTPTR_MAX, hi = 0;
  rows.visit([&](const Value& key, const Value& value) {
    const auto at = reinterpret_cast<uintptr_t>(value.table_ptr());
    out.push_back({at, key, &value});
    if (at != 0) {
      lo = std::min(lo, at);
      hi = std::max(hi, at);
    }
  });
  // With no table, or a single address, there is nothing to sort and the rows stay in visit order.
  if (lo >= hi) return out;
  // A radix sort from the low digit up, of the places in units of a cache line (tables in one
  // line need no order among them); values that are no table come first.
  constexpr unsigned kLine = 6, kDigit = 11;
  constexpr size_t kBuckets = size_t{1} << kDigit;
  const uintptr_t span = (hi - lo) >> kLine;
  // With lo 0x1000, a table at 0x1000 gets place 1 and one at 0x1080 gets 3; 0 is left for values
  // that are no table.
  auto place = [lo](const RowAt& r) -> uintptr_t { return r.at == 0 ? 0 : ((r.at - lo) >> kLine) + 1; };
  std::vector<RowAt> other(out.size());
  std::vector<uint32_t> start(kBuckets);
  // One pass for each 11-bit digit of the highest place: 5000 needs two.
  for (unsigned shift = 0; ((span + 1) >> shift) != 0; shift += kDigit) {
    std::fill(start.begin(), start.end(), 0);
    for (const RowAt& r : out) ++start[(place(r) >> shift) & (kBuckets - 1)];
    uint32_t sum = 0;
    // Turns counts into first positions: 3, 0, 2 become 0, 3, 3.
    for (uint32_t& c : start) sum += std::exchange(c, sum);
    // Rows are taken front to back, so equal digits keep the order of the passes before; the sort
    // depends on this.
    for (RowAt& r : out) other[start[(place(r) >> shift) & (kBuckets - 1)]++] = std::move(r);
    out.swap(other);
  }
  return out;
}

void fail_row(std::string_view where, const std::string& key, std::string_view problem) {
  throw DataError(std::string(where) + ", key " + key + ": " + std::string(problem));
}

// Checks a row before any reader exists for it, so the error carries a key but no field.
const Table& row_table(std::string_view where, const std::string& key, const Value& v) {
  if (!v.is_table()) fail_row(where, key, std::string("expected a table, got a ") + type_name(v.type()));
  return v.as_table();
}

}  // namespace rpg
