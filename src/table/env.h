// Env: one host's global namespace, name to value.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "table/table.h"

namespace rpg {

class Env {
 public:
  Env() = default;
  Env(const Env&) = delete;
  Env& operator=(const Env&) = delete;
  // Frees every table this Env made or holds that nothing outside keeps alive, cycles among
  // them too (a table may hold itself, as `t.self = t` does), whether or not a global still
  // reaches it; tables that something outside still holds stay intact.
  ~Env();

  // A new empty table owned by this Env: its teardown frees it even when a cycle keeps it.
  TableRef make_table();

  Value get(std::string_view name) const;
  void set(std::string_view name, Value v);
  bool has(std::string_view name) const { return globals_.find(name) != globals_.end(); }

  // The table under `name`, or null when the global is absent or not a table.
  TableRef table(std::string_view name) const;
  // `init_table_safely`: the existing table under `name`, or a new empty one stored there.
  TableRef guarded(std::string_view name);

  // Global names in bytewise order.
  std::vector<std::string> names() const;
  size_t size() const { return globals_.size(); }
  // A stamp of the globals, taken like a table's (`Table::stamp`): a new one at the making and
  // at every `set`, so an Env seen again with the stamp it had holds the same globals.
  uint64_t stamp() const noexcept { return stamp_; }

 private:
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return detail::text_hash(s); }
  };
  std::unordered_map<std::string, Value, NameHash, std::equal_to<>> globals_;
  friend class Table;
  void link(Table* t);

  // The tables this Env owns; each knows its place, so that one leaves in constant time.
  std::vector<Table*> tables_;
  uint64_t stamp_ = ++detail::log_epoch;
};

}  // namespace rpg
