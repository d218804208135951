/*
 * Finds rows and plain numbers in design tables, treating absence as an ordinary empty result and
 * a value of the wrong type as a DataError that names the place.
 */
#include "design/design_lookup.h"

namespace rpg::design {

namespace {
// The result points into the table, so `hold` hands the caller a reference that keeps it alive
// while the pointer is read.
const Value* member(const Env& env, std::string_view table, const Value& key, TableRef& hold) {
  hold = env.table(table);
  return hold ? hold->find(key) : nullptr;
}
}  // namespace

TableRef find_row(const Env& env, std::string_view module, std::string_view table, const Value& key) {
  TableRef hold;
  const Value* v = member(env, table, key, hold);
  if (!v) return {};
  if (!v->is_table())
    throw DataError(table_where(module, table) + ", key " + to_display(key) +
                    ": expected a record table, got a " + type_name(v->type()));
  // Returns a reference of its own, as `hold` ends with this function.
  return v->table_ref();
}

const Table* find_row_in(const Table& table, const Value& key, std::string_view where) {
  const Value* v = table.find(key);
  if (!v) return nullptr;
  if (!v->is_table())
    throw DataError(std::string(where) + ", key " + to_display(key) + ": expected a record table, got a " +
                    type_name(v->type()));
  // A bare pointer, to be used no longer than the table keeps this row.
  return v->table_ptr();
}

std::optional<double> find_number(const Env& env, std::string_view module, std::string_view table,
                                  const Value& key) {
  TableRef hold;
  const Value* v = member(env, table, key, hold);
  if (!v) return std::nullopt;
  if (!v->is_number())
    throw DataError(table_where(module, table) + ", key " + to_display(key) +
                    ": expected a number, got a " + type_name(v->type()));
  return v->as_number();
}

}  // namespace rpg::design
