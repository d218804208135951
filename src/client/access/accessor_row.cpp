/*
 * Looks up records and fields in the global content tables and answers a null reference or a given
 * default where something is missing. accessor_row adds a log line to find_record's lookup, and
 * its null result can go straight into field_or, so callers need no check in between. read_number
 * and compared_size turn loosely typed arguments into numbers.
 */
#include "client/access/accessor_row.h"

#include <charconv>
#include <cmath>
#include <string>

namespace rpg::client {

TableRef find_record(const Env& env, std::string_view table, const Value& id) {
  if (id.is_nil()) return {};
  const TableRef t = env.table(table);
  const Value* row = t ? t->find(id) : nullptr;
  return row ? row->table_ref() : TableRef();
}

TableRef accessor_row(const Env& env, Host& host, std::string_view table, std::string_view accessor,
                      std::string_view key_name, const Value& id) {
  TableRef row = find_record(env, table, id);
  // A nil id ends up here too, since find_record answers null for it.
  if (!row) host.log_error(std::string(accessor) + ", unknown " + std::string(key_name) + ":" + to_display(id));
  return row;
}

Value field_or(const Table* record, std::string_view field, const Value& absent) {
  const Value* v = record ? record->find(field) : nullptr;
  return v ? *v : absent;
}

Value field_or(const TableRef& record, std::string_view field, const Value& absent) {
  return field_or(record.get(), field, absent);
}

std::optional<double> read_number(std::string_view s) {
  constexpr std::string_view kBlanks = " \t\n\r\f\v";
  const size_t b = s.find_first_not_of(kBlanks);
  // Empty or all-blank text stops here; substr would throw on a start position of npos.
  if (b == std::string_view::npos) return std::nullopt;
  s = s.substr(b, s.find_last_not_of(kBlanks) - b + 1);
  double d = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
  // Text with a tail is refused because parsing stops early: " 12 " gives 12, "12a" gives nothing.
  // The finite check is needed because from_chars accepts "inf" and "nan".
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(d)) return std::nullopt;
  return d;
}

double compared_size(const Value& v) {
  if (v.is_number()) return v.as_number();
  if (v.is_string()) return read_number(v.as_string()).value_or(0);
  return 0;
}

}  // namespace rpg::client
