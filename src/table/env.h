// Env: one host's global namespace, name to value.
#pragma once

#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "table/table.h"

namespace rpg {

namespace detail {
// The tables an Env owns: one array from the system allocator, grown by an eighth (a vector's
// doubling leaves up to half its buffer unused: some 40 KB beside the content's ten thousand
// tables), in place where the allocator can (a large one is remapped, not copied).
class TableList {
 public:
  TableList() = default;
  TableList(const TableList&) = delete;
  TableList& operator=(const TableList&) = delete;
  ~TableList() { resize(0); }

  size_t size() const noexcept { return size_; }
  Table*& operator[](size_t i) noexcept { return items_[i]; }
  Table* back() noexcept { return items_[size_ - 1]; }
  void push_back(Table* t) {
    if (size_ == cap_) grow();
    items_[size_++] = t;
  }
  void pop_back() noexcept { --size_; }
  // Keeps the first n tables (n at most size()); with none left, gives the array back.
  void resize(size_t n) noexcept {
    size_ = n;
    if (n == 0) {
      std::free(items_);
      items_ = nullptr;
      cap_ = 0;
    }
  }

 private:
  void grow() {
    const size_t cap = cap_ + cap_ / 8 + 64;
    auto* items = static_cast<Table**>(std::realloc(items_, cap * sizeof(Table*)));
    if (!items) throw std::bad_alloc();
    items_ = items;
    cap_ = cap;
  }

  Table** items_ = nullptr;
  size_t size_ = 0;
  size_t cap_ = 0;
};
}  // namespace detail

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
  detail::TableList tables_;
  uint64_t stamp_ = ++detail::log_epoch;
};

}  // namespace rpg
