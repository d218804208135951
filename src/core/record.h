// Typed reads of design records with errors that name the module, the key and the field, for
// the C++ steps and functions that read content (a text where a number is required is an error,
// never a silent 0).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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
  // `where` names the table or module in errors ("data/item_data gdItems"); `key` the row.
  RecordReader(std::string_view where, const Value& key, const Table& record)
      : where_(where), key_(key), rec_(record) {}

  const Table& table() const noexcept { return rec_; }

  // Required fields: absent or of another type is a DataError.
  double number(std::string_view field) const;
  int64_t integer(std::string_view field) const;
  std::string_view text(std::string_view field) const;
  const Table& subtable(std::string_view field) const;

  // Optional fields: absent gives the fallback; present with another type is a DataError.
  double number_or(std::string_view field, double fallback) const;
  int64_t integer_or(std::string_view field, int64_t fallback) const;
  std::string_view text_or(std::string_view field, std::string_view fallback) const;
  const Table* subtable_or_null(std::string_view field) const;

  [[noreturn]] void fail(std::string_view field, std::string_view problem) const;

 private:
  const Value* field(std::string_view name) const { return rec_.find(name); }
  std::string where_;
  Value key_;
  const Table& rec_;
};

}  // namespace rpg
