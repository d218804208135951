// Small helpers shared by the design lookups: rows of design tables by key, with DataError for a
// row of the wrong type.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/host.h"
#include "core/record.h"
#include "table/env.h"

namespace rpg::design {

// "data/loot_data gdLoots": how errors name a design table.
inline std::string table_where(std::string_view module, std::string_view table) {
  return std::string(module) + " " + std::string(table);
}

// The row of design table `table` (held by `module`) under `key`: null when the table or the row
// is absent; a row that is not a table raises DataError naming the module, the table and the key.
TableRef find_row(const Env& env, std::string_view module, std::string_view table, const Value& key);

// The row under `key` of a table already in hand (`where` names it in errors): null when absent, a
// DataError when the row is not a table.
const Table* find_row_in(const Table& table, const Value& key, std::string_view where);

// A number held directly under `key` (rows that are plain numbers): nothing when absent, DataError
// when it is not a number.
std::optional<double> find_number(const Env& env, std::string_view module, std::string_view table,
                                  const Value& key);

}  // namespace rpg::design
