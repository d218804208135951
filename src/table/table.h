// Table: the dynamic map of the layer (design rows, store modules, layouts, event records).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "table/array_part.h"
#include "table/block_pool.h"
#include "table/hash_part.h"
#include "table/value.h"

namespace rpg {

class ChangeLog;

namespace detail {
// The open ChangeLog of this thread (null when none), the epoch it opened at (0 when none), and
// the newest epoch (a log's opening and a table's making or change each take the next one). A
// table whose mark is below the open log's epoch existed before that log and was not saved by it
// yet.
extern thread_local constinit ChangeLog* active_log;
extern thread_local constinit uint64_t log_start;
extern thread_local constinit uint64_t log_epoch;
}  // namespace detail

// Raised for a key that no table can hold (nil, NaN) and for other misuse of a table.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a strict table does when an absent member is read or written. Installed by
// `disableTableNewIndexing`; the host's side (print, `index_forbidden`) lives above this library.
class StrictHook {
 public:
  virtual ~StrictHook() = default;
  virtual void absent_read(const Value& key) const = 0;
  virtual void absent_write(const Value& key) const = 0;
};

class Table {
 public:
  Table() = default;
  ~Table() {
    if (strict_) drop_strict();
  }
  Table(const Table&) = delete;
  // Tables live in the block pool.
  static void* operator new(size_t n) { return detail::pool_alloc(n); }
  static void operator delete(void* p, size_t n) noexcept { detail::pool_free(p, n); }
  Table& operator=(const Table&) = delete;

  // Reads. `get` honours strict mode (an absent member runs the hook and yields nil); `raw_get`
  // and `find` never run a hook.
  Value get(const Value& key) const;
  Value get(std::string_view key) const;
  template <class N>
    requires std::is_arithmetic_v<N>
  Value get(N key) const {
    if constexpr (std::is_integral_v<N>) return get_index(static_cast<int64_t>(key));
    else return get(Value(static_cast<double>(key)));
  }
  Value raw_get(const Value& key) const;
  // The finds are inline for the keys rules name: a text key (held, or a literal whose hash
  // folds at compile time) probes the hash part directly, a position within the array part is
  // one load.
  const Value* find(const Value& key) const noexcept {
    if (key.is_string()) return const_cast<detail::HashPart&>(hash_).find_text(key.str_rep());
    return find_other(key);
  }
  const Value* find(std::string_view key) const noexcept {
    return hash_.find(key, detail::text_hash(key));
  }
  template <class N>
    requires std::is_arithmetic_v<N>
  const Value* find(N key) const noexcept {
    if constexpr (std::is_integral_v<N>) return find_index(static_cast<int64_t>(key));
    else return find(Value(static_cast<double>(key)));
  }
  bool has(const Value& key) const noexcept { return find(key) != nullptr; }
  bool has(std::string_view key) const noexcept { return find(key) != nullptr; }
  // Literal texts name text keys.
  Value get(const char* key) const { return get(std::string_view(key)); }
  const Value* find(const char* key) const noexcept { return find(std::string_view(key)); }
  bool has(const char* key) const noexcept { return find(std::string_view(key)) != nullptr; }

  // Writes. A nil value removes the member. `set` honours strict mode: writing an absent member
  // runs the hook and stores nothing. Throws TableError for a nil or NaN key.
  void set(const Value& key, Value v);
  void set(std::string_view key, Value v) { set(Value(key), std::move(v)); }
  template <class N>
    requires std::is_arithmetic_v<N>
  void set(N key, Value v) {
    if constexpr (std::is_integral_v<N>) set_index(static_cast<int64_t>(key), std::move(v));
    else set(Value(static_cast<double>(key)), std::move(v));
  }
  void set(const char* key, Value v) { set(Value(key), std::move(v)); }
  void raw_set(const Value& key, Value v);
  // t[length() + 1] = v
  void append(Value v);
  // Room for positions 1..narr and nhash other keys, so that filling them does not grow the
  // table; counts that turn out wrong only cost a later growth.
  void reserve(size_t narr, size_t nhash);
  // Fills a new, empty table from a constructor's fields: nkeyed key/value pairs at keyed
  // (stored first, in order, as raw_set would) and npositional values at positions 1, 2, ...
  // after them. The keys are checked already (neither nil, NaN nor a table); the fields are
  // moved from.
  void fill(Value* keyed, size_t nkeyed, Value* positional, size_t npositional);
  void clear();

  // Count of members.
  size_t size() const noexcept { return arr_.size() - holes_ + hash_.size(); }
  bool empty() const noexcept { return size() == 0; }
  // Count of leading present positions 1, 2, ... up to the first gap.
  int64_t length() const noexcept;
  // The largest positive integral key, 0 when there is none.
  int64_t max_index() const noexcept;

  // Keys in the observable order: numbers ascending, then strings bytewise.
  std::vector<Value> sorted_keys() const;
  // Visits members in key order. The visitor may remove or change members of this table
  // (removed members that were not yet visited are skipped). Stops early when f returns false.
  void for_each(const std::function<void(const Value& key, const Value& value)>& f) const;
  bool for_each_until(const std::function<bool(const Value& key, const Value& value)>& f) const;

  // Visits every member in storage order, without copies; f must not change this table. For
  // internal walks where order is not observable (freeing cycles).
  template <class F>
  void visit(F&& f) const {
    for (size_t i = 0; i < arr_.size(); ++i)
      if (!arr_[i].is_nil()) f(Value(static_cast<double>(i + 1)), arr_[i]);
    hash_.for_each(f);
  }

  // Strict mode (`disableTableNewIndexing`): replaces any hook installed before.
  void set_strict(std::shared_ptr<const StrictHook> hook);
  bool is_strict() const noexcept { return strict_ != 0; }

  // A stamp of the members and the strict hook: a new one at the table's making and at every
  // change, never handed out twice on this thread; an undo puts back the stamp that stood for
  // the members it puts back. So a table seen again with the stamp it had is unchanged since.
  uint64_t stamp() const noexcept { return mark_; }

  // Holders of this table (TableRefs and Values).
  uint32_t ref_count() const noexcept { return refs_; }
  // True while an Env owns this table (it was made by Env::make_table or met by its teardown).
  bool owned() const noexcept { return owner_ != nullptr; }

 private:
  friend void detail::free_table(Table*) noexcept;
  friend void detail::retain_table(Table*) noexcept;
  friend class Env;
  friend class ChangeLog;

  // Before any change: an open ChangeLog saves this table the first time, and the table takes a
  // fresh stamp.
  void note_change() {
    if (mark_ < detail::log_start) [[unlikely]]
      log_change();
    mark_ = ++detail::log_epoch;
  }
  void log_change();
  // The strict hook, held apart (few tables have one): null when the table is not strict.
  std::shared_ptr<const StrictHook> strict_hook() const;
  // Installs or removes the hook; no ChangeLog sees it.
  void replace_strict(std::shared_ptr<const StrictHook> hook);
  void drop_strict() noexcept;
  // Drops every member; no ChangeLog sees it (teardown, and the log's own undo).
  void clear_storage() noexcept;
  // Teardown of an Env whose tables all go at once: drops the members, releasing texts but
  // leaving the tables among them untouched (they are being freed too).
  void drop_among_dying() noexcept {
    arr_.forget_tables();
    hash_.forget_tables();
    clear_storage();
  }

  // Leaves the owning Env's list of tables, if any (see Env).
  void unlink() noexcept;

  Value get_index(int64_t index) const;
  void set_index(int64_t index, Value v);
  const Value* find_index(int64_t index) const noexcept;
  const Value* find_other(const Value& key) const noexcept;
  static bool array_slot(const Value& key, size_t& slot) noexcept;
  void store(const Value& key, Value v);
  void migrate_from_hash();

  // Laid out for size: 64 bytes.
  uint32_t refs_ = 0;   // holders; the owning Env's teardown takes off those among its own for a while
  uint32_t index_ = 0;  // its place in the owner's list
  union {
    Env* owner_ = nullptr;  // the Env whose teardown frees it, if any
    Table* next_free_;      // once its last holder went: the chain of tables waiting to be freed
  };
  detail::ArrayPart arr_;
  [[no_unique_address]] detail::HashPart hash_;  // its last four bytes hold the next field
  uint32_t holes_ : 31 = 0;  // nil entries inside arr_ (fewer than kMaxArrayGrowth)
  uint32_t strict_ : 1 = 0;  // a strict hook is installed (see strict_hook)
  // The epoch it was made or last changed at (a fresh one each time), or the one an undo put back
  // with the members it stood for; at or past an open ChangeLog's epoch once that log saved it.
  uint64_t mark_ = ++detail::log_epoch;
};

// Structural equality: same members, nested tables compared by content (for round trips).
bool deep_equal(const Value& a, const Value& b);

}  // namespace rpg
