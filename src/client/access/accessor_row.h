// The reads every client accessor shares: a record by id with a logged miss, a field of a record
// with its default for absence, and the size a compared argument stands for.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/host.h"
#include "table/env.h"

namespace rpg::client {

// The record under `id` (as passed, no conversion: the text "12" is not the number 12) of the
// global table `table`, or null when the table is absent or holds no table there (a row of
// another kind counts as missing). Never raises.
TableRef find_record(const Env& env, std::string_view table, const Value& id);

// A record accessor's read: find_record, and a miss is logged through log.error as
// "<accessor>, unknown <key name>:" followed by the id as it was passed.
TableRef accessor_row(const Env& env, Host& host, std::string_view table, std::string_view accessor,
                      std::string_view key_name, const Value& id);

// The field of a record as stored, of whatever kind; `absent` when the record is null or lacks
// the field (nil is absence; false and 0 are stored values).
Value field_or(const TableRef& record, std::string_view field, const Value& absent);
Value field_or(const Table* record, std::string_view field, const Value& absent);
// The same with a text default ("" ...), made only when it is answered.
template <size_t N>
Value field_or(const Table* record, std::string_view field, const char (&absent)[N]) {
  const Value* v = record ? record->find(field) : nullptr;
  return v ? *v : Value(absent);
}
template <size_t N>
Value field_or(const TableRef& record, std::string_view field, const char (&absent)[N]) {
  return field_or(record.get(), field, absent);
}

// A text that reads wholly as a decimal number, blanks around it allowed (the form a script's
// number conversion accepts).
std::optional<double> read_number(std::string_view s);

// What an argument counts as where an accessor compares it by size: a number itself, a text that
// reads as a number that number, anything else (absent too) 0.
double compared_size(const Value& v);

}  // namespace rpg::client
