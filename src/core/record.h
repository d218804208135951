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
  // `field` names it in errors.
  double number_or(std::string_view field, const Value* v, double fallback) const;
  int64_t integer_or(std::string_view field, const Value* v, int64_t fallback) const;
  int64_t whole_or(std::string_view field, const Value* v, int64_t fallback) const;
  std::string_view text_or(std::string_view field, const Value* v, std::string_view fallback) const;
  const Table* subtable_or_null(std::string_view field, const Value* v) const;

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
  // is empty.
  struct Step {
    std::string_view field;
    int64_t index = 0;
  };
  static constexpr size_t kMaxDepth = 8;

  RecordReader(const RecordReader& parent, Step step, const Table& table);

  void append_where(std::string& out) const;
  void append_path(std::string& out) const;
  [[noreturn]] void fail_with(std::string_view path, std::string_view problem) const;
  int64_t whole_value(const Value& v, std::string_view field) const;

  std::string_view where_;
  Value key_;
  const Table& rec_;
  std::array<Step, kMaxDepth> steps_{};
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

// Errors of a row as a whole rather than of one of its fields: "<where>, key <key>: <problem>".
[[noreturn]] void fail_row(std::string_view where, const std::string& key, std::string_view problem);
// The member `v` of table `where` under `key` (a row, a list of rows), which must be a table.
const Table& row_table(std::string_view where, const std::string& key, const Value& v);

}  // namespace rpg
