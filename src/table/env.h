// Env: one host's global namespace, name to value.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "table/table.h"

namespace rpg {

namespace detail {
// The tables an Env owns, held in blocks of the pool: the list grows without moving what it
// holds and without keeping room for as many again (a vector's doubled buffer lies up to half
// unused: some 50 KB beside the content's ten thousand tables). A block once taken stays until
// the list is cleared, so tables made and dropped one at a time take none and free none.
class TableList {
 public:
  static constexpr size_t kBlock = 256;  // tables per block (2 KB)
  TableList() = default;
  TableList(const TableList&) = delete;
  TableList& operator=(const TableList&) = delete;
  ~TableList() { resize(0); }

  size_t size() const noexcept { return size_; }
  Table*& operator[](size_t i) noexcept { return blocks_[i / kBlock][i % kBlock]; }
  Table* back() noexcept { return (*this)[size_ - 1]; }
  void push_back(Table* t) {
    if (size_ == blocks_.size() * kBlock) {
      if (blocks_.size() == blocks_.capacity()) blocks_.reserve(blocks_.size() * 2 + 4);  // so that the push cannot throw
      blocks_.push_back(static_cast<Table**>(pool_alloc(kBlock * sizeof(Table*))));
    }
    (*this)[size_++] = t;
  }
  void pop_back() noexcept { --size_; }
  // Visits every place in order with its table, those pushed meanwhile too, reading each
  // block's address once.
  template <class F>
  void walk(F&& f) {
    Table** block = nullptr;
    for (size_t i = 0; i < size_; ++i) {
      if (i % kBlock == 0) block = blocks_[i / kBlock];
      f(i, block[i % kBlock]);
    }
  }
  // Keeps the first n tables (n at most size()) and gives back the blocks past them.
  void resize(size_t n) noexcept {
    size_ = n;
    while (blocks_.size() * kBlock >= n + kBlock) {
      pool_free(blocks_.back(), kBlock * sizeof(Table*));
      blocks_.pop_back();
    }
  }

 private:
  std::vector<Table**> blocks_;
  size_t size_ = 0;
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
