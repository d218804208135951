// Typed reads of the fields of a design record and of the tables nested in it (spawn groups,
// portals, corners, grid rows), with errors that name the table, the row key and the field path
// ("monsters[2].posx"), in the same wording as RecordReader.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/record.h"

namespace rpg::design {

class NestedRecord {
 public:
  // `where` names module and table ("data/maps_data gdMaps") and must outlive the reader; `key`
  // is the row, `path` the place of `table` inside the row ("" for the row itself, "monsters[2]"
  // for a nested entry).
  NestedRecord(std::string_view where, const Value& key, std::string path, const Table& table)
      : where_(where), key_(key), path_(std::move(path)), table_(table) {}

  const Table& table() const noexcept { return table_; }

  // Optional fields: absent gives the fallback; present with another type is a DataError.
  int64_t integer_or(std::string_view field, int64_t fallback) const;
  double number_or(std::string_view field, double fallback) const;
  std::string_view text_or(std::string_view field, std::string_view fallback) const;
  std::optional<int64_t> optional_integer(std::string_view field) const;
  const Table* subtable_or_null(std::string_view field) const;

  // Required fields: absent or of another type is a DataError.
  int64_t integer(std::string_view field) const;
  double number(std::string_view field) const;

  // The entry at list position `index` of this table, which must be a table.
  NestedRecord element(int64_t index) const;
  // The nested table under `field`, which must be a table.
  NestedRecord child(std::string_view field) const;

  // Whole-number reads of list positions (grid rows, id lists).
  int64_t integer_at(int64_t index) const;

  // The path of a field in error messages: "monsters[2].posx", "[3]", "area[1]".
  std::string field_path(std::string_view field) const;
  std::string index_path(int64_t index) const;

  [[noreturn]] void fail_path(const std::string& path, std::string_view problem) const;
  [[noreturn]] void fail(std::string_view field, std::string_view problem) const {
    fail_path(field_path(field), problem);
  }

 private:
  int64_t whole(const Value& v, const std::string& path) const;

  std::string_view where_;
  Value key_;
  std::string path_;
  const Table& table_;
};

}  // namespace rpg::design
