// Typed reads of design records and of the tables nested in them, with errors that name the
// table, the row key and the field ("data/maps_data gdMaps, key 3, field 'monsters[2].posx'"),
// for the C++ steps and functions that read content (a text where a number is required is an
// error, never a silent 0). A reader holds views only: the text naming the place is built when a
// read fails, never on the way to a value.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/host.h"
#include "core/whole.h"
#include "table/table.h"

namespace rpg {

// A design record whose field has the wrong type, or a required field that is missing.
class DataError : public ScriptError {
 public:
  using ScriptError::ScriptError;
};

class RecordReader {
 public:
  // `where` names the module and table in errors ("data/item_data gdItems") and must outlive the
  // reader; `key` is the row.
  RecordReader(std::string_view where, const Value& key, const Table& record)
      : where_(where), key_(key), rec_(record) {}

  const Table& table() const noexcept { return rec_; }

  // Required fields: absent or of another type is a DataError. integer() reports a value that is
  // no number as "expected a number"; whole() reports it as "expected a whole number".
  double number(std::string_view field) const;
  int64_t integer(std::string_view field) const;
  int64_t whole(std::string_view field) const;
  std::string_view text(std::string_view field) const;
  const Table& subtable(std::string_view field) const;

  // Optional fields: absent gives the fallback; present with another type is a DataError.
  double number_or(std::string_view field, double fallback) const;
  int64_t integer_or(std::string_view field, int64_t fallback) const;
  int64_t whole_or(std::string_view field, int64_t fallback) const;
  std::optional<int64_t> optional_whole(std::string_view field) const;
  std::string_view text_or(std::string_view field, std::string_view fallback) const;
  const Table* subtable_or_null(std::string_view field) const;

  // The same optional reads of a member already found (by FieldKeys::gather), null when absent;
  // `field` names it in errors. Inline: a load check makes them for every field of every row.
  double number_or(std::string_view field, const Value* v, double fallback) const {
    if (!v) return fallback;
    if (!v->is_number()) [[unlikely]] fail_type(field, "expected a number, ", *v);
    return v->as_number();
  }
  int64_t integer_or(std::string_view field, const Value* v, int64_t fallback) const {
    if (!v) return fallback;
    const double d = number_or(field, v, 0);
    if (std::optional<int64_t> whole = to_whole(d)) [[likely]]
      return *whole;
    fail_whole(field, Value(d));
  }
  int64_t whole_or(std::string_view field, const Value* v, int64_t fallback) const {
    return v ? whole_value(*v, field) : fallback;
  }
  std::string_view text_or(std::string_view field, const Value* v, std::string_view fallback) const {
    if (!v) return fallback;
    if (!v->is_string()) [[unlikely]] fail_type(field, "expected a text, ", *v);
    return v->as_string();
  }
  const Table* subtable_or_null(std::string_view field, const Value* v) const {
    if (!v) return nullptr;
    if (!v->is_table()) [[unlikely]] fail_type(field, "expected a table, ", *v);
    return &v->as_table();
  }

  // Nested tables, read with the same row key and the field path grown ("monsters[2]",
  // "area.corners"). A nested reader holds the path as views of the field names it was given.
  // The entry at list position `index`, which must be a table.
  RecordReader element(int64_t index) const;
  // The table under `field`, which must be a table.
  RecordReader child(std::string_view field) const;
  // The table under `field`, already in hand (from subtable_or_null).
  RecordReader nested(std::string_view field, const Table& table) const;
  // A whole number at list position `index` (grid rows, id lists).
  int64_t whole_at(int64_t index) const;

  // The entries of a list held under `field` of this row, each read as a row of its own and
  // named "<where>[<key>].<field>, key <n>" (loot elements). Only for a reader of a whole row.
  RecordReader entry(std::string_view field, const Value& n, const Table& entry) const;
  // "<where>[<key>].<field>, key <n>: <problem>", for an entry that is no table.
  [[noreturn]] void fail_entry(std::string_view field, const Value& n, std::string_view problem) const;

  // The path of a field in error messages: "monsters[2].posx", "[3]", "area[1]".
  std::string field_path(std::string_view field) const;
  std::string index_path(int64_t index) const;

  [[noreturn]] void fail(std::string_view field, std::string_view problem) const;
  [[noreturn]] void fail_at(int64_t index, std::string_view problem) const;
  [[noreturn]] void fail_path(const std::string& path, std::string_view problem) const;

 private:
  // One step of the path inside the row: under `field`, or at list position `index` when `field`
  // is empty. Trivial, so that a reader leaves the steps past its depth unset (a load check makes
  // a reader per row and per entry).
  struct Step {
    const char* field;
    size_t field_size;
    int64_t index;
    std::string_view name() const noexcept { return {field, field_size}; }
  };
  static constexpr size_t kMaxDepth = 8;

  RecordReader(const RecordReader& parent, Step step, const Table& table);

  void append_where(std::string& out) const;
  void append_path(std::string& out) const;
  [[noreturn]] void fail_with(std::string_view path, std::string_view problem) const;
  int64_t whole_value(const Value& v, std::string_view field) const {
    if (std::optional<int64_t> n = to_whole(v)) [[likely]]
      return *n;
    fail_whole(field, v);
  }
  // "<expected>got a <type>", and the wording of a value that is no whole number.
  [[noreturn, gnu::cold]] void fail_type(std::string_view field, std::string_view expected, const Value& v) const;
  [[noreturn, gnu::cold]] void fail_whole(std::string_view field, const Value& v) const;

  std::string_view where_;
  Value key_;
  const Table& rec_;
  std::array<Step, kMaxDepth> steps_;  // [0, depth_) are set
  size_t depth_ = 0;
  // For an entry of a list: the field of the list and the key of the row holding it.
  std::string_view entry_field_;
  Value owner_key_;
};

// A fixed list of field names, made into keys once. Texts are interned per thread, so a key
// made here is the very text a record of this thread holds under that name, and `gather` finds
// the members under all the names in one walk over the record, comparing keys by pointer,
// instead of one lookup (and one hash of the name) per field. Keep one per thread:
// `thread_local const FieldKeys keys(kNames);`. The names must be distinct and outlive it.
class FieldKeys {
 public:
  explicit FieldKeys(std::span<const std::string_view> names);

  size_t size() const noexcept { return names_.size(); }
  std::string_view name(size_t i) const noexcept { return names_[i]; }

  // found[i] is the member of `record` under name i, or null; found holds size() entries.
  void gather(const Table& record, std::span<const Value*> found) const;

  // The place of `key` in the list, or size() for a key that is not one of the names.
  size_t index_of(const Value& key) const noexcept {
    if (!key.is_string()) return names_.size();
    for (size_t i = key.string_hash() & mask_; by_hash_[i] != 0; i = (i + 1) & mask_) {
      const size_t n = by_hash_[i] - 1u;
      // The same text is the same bytes; a key made on no intern set still compares by bytes.
      if (keys_[n].as_string().data() == key.as_string().data() || keys_[n] == key) return n;
    }
    return names_.size();
  }

 private:
  std::span<const std::string_view> names_;
  std::vector<Value> keys_;
  // By a key's hash, linear probing: 1 + the key's place in the list, 0 for an empty slot.
  std::vector<uint8_t> by_hash_;
  size_t mask_ = 0;
};

// Runs `check(key, value)` on every member of `rows`; `check` only reads and throws for a fault.
// The members are walked in storage order, which needs no sorted copy of the keys; after a fault
// they are walked again in key order, so that the fault that escapes is the first in key order,
// as from a sorted walk.
template <class F>
void check_rows(const Table& rows, F&& check) {
  try {
    rows.visit(check);
  } catch (...) {
    rows.for_each(check);
    throw;
  }
}

// A member of a table of rows, with the place of its value's table in memory (0 for a value that
// is no table).
struct RowAt {
  uintptr_t at = 0;
  Value key;
  const Value* value = nullptr;
};
// The members of `rows` in the order of their tables' places in memory. Rows that were made one
// after another lie one after another, so a walk in this order reads memory forward, where the
// storage order of a big table jumps across it at random.
std::vector<RowAt> rows_in_memory_order(const Table& rows);

// How a check reads a row. `Reported`: in the order its faults are reported in, running the hooks
// of strict tables as reads do. `Free`: for a walk whose order is not observable, in any order and
// running no hook: a read that would run one throws HookAhead instead.
enum class CheckOrder : bool { Reported, Free };
struct HookAhead {};

// check_rows for a check that takes the order as a third argument. The members are first checked
// in memory order with CheckOrder::Free, the next ones fetched ahead: with no fault and no hook
// that walk has nothing to report, and its order is not observable. After a fault or a hook
// ahead the rows are checked as check_rows does, with CheckOrder::Reported, so that the same
// fault escapes and the same hooks run as without the first walk.
//
// A row's nested tables were made just before it, so they lie between the row before it in memory
// and itself: a few rows ahead, the memory from a row's table up to the next row's table (up to
// 2 KB) is fetched, which holds the row's slots and the next row's nested tables.
template <class F>
void check_rows_in_memory_order(const Table& rows, F&& check) {
  try {
    const std::vector<RowAt> order = rows_in_memory_order(rows);
    constexpr size_t kAhead = 4;
    constexpr uintptr_t kLine = 64, kMostAhead = 2048;
    for (size_t i = 0, n = order.size(); i < n; ++i) {
      if (i + kAhead + 1 < n) {
        __builtin_prefetch(order[i + kAhead].value);
        const uintptr_t from = order[i + kAhead].at, next = order[i + kAhead + 1].at;
        const uintptr_t to = from == 0 ? 0 : next - from <= kMostAhead ? next : from + 2 * kLine;
        for (uintptr_t p = from; p < to; p += kLine) __builtin_prefetch(reinterpret_cast<const void*>(p));
      }
      check(order[i].key, *order[i].value, CheckOrder::Free);
    }
    return;
  } catch (...) {
  }
  check_rows(rows, [&](const Value& key, const Value& value) { check(key, value, CheckOrder::Reported); });
}

// Errors of a row as a whole rather than of one of its fields: "<where>, key <key>: <problem>".
[[noreturn]] void fail_row(std::string_view where, const std::string& key, std::string_view problem);
// The member `v` of table `where` under `key` (a row, a list of rows), which must be a table.
const Table& row_table(std::string_view where, const std::string& key, const Value& v);

}  // namespace rpg
