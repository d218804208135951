#include "table/table.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace rpg {

static_assert(sizeof(Table) <= 64, "a table's own size adds up in every row of the content");

namespace {
// Past this many positions a key is kept in the hash part, so that t[1e9] = x stays small.
constexpr size_t kMaxArrayGrowth = 1u << 26;

// The strict hooks of the tables that have one. A table may be dropped on another thread than
// the one that made it strict (see block_pool.h), so the map is shared and locked; only strict
// tables ever touch it. Never destroyed: tables may go after static destruction began.
struct StrictHooks {
  std::mutex lock;
  std::unordered_map<const Table*, std::shared_ptr<const StrictHook>> hooks;
};
StrictHooks& strict_hooks() {
  static auto* all = new StrictHooks();
  return *all;
}

// The observable key order, with number keys compared inline.
bool in_key_order(const Value& a, const Value& b) noexcept {
  if (a.is_number() && b.is_number()) return a.as_number() < b.as_number();
  return key_less(a, b);
}

// Puts the keys of a table in key order, given its array keys first (ascending) and then the
// hash part's: the array keys are below every other positive number key, but the hash part may
// hold negative or fractional numbers, so everything that is not known to be in place is sorted.
template <class T, class Less>
void order_keys(std::vector<T>& keys, size_t array_keys, Less less) {
  std::sort(keys.begin() + static_cast<std::ptrdiff_t>(array_keys), keys.end(), less);
  if (array_keys > 0 && keys.size() > array_keys && less(keys[array_keys], keys[array_keys - 1]))
    std::sort(keys.begin(), keys.end(), less);
}
}  // namespace

bool Table::array_slot(const Value& key, size_t& slot) noexcept {
  if (!key.is_number()) return false;
  double d = key.as_number();
  if (!(d >= 1 && d <= static_cast<double>(kMaxArrayGrowth)) || std::trunc(d) != d) return false;
  slot = static_cast<size_t>(d) - 1;
  return true;
}

const Value* Table::find_other(const Value& key) const noexcept {
  size_t slot;
  if (array_slot(key, slot)) {
    if (slot < arr_.size()) return arr_[slot].is_nil() ? nullptr : &arr_[slot];
    if (slot == arr_.size()) return nullptr;  // never in the hash part
  }
  return hash_.find(key);
}

const Value* Table::find_index(int64_t index) const noexcept {
  if (index >= 1 && static_cast<uint64_t>(index) <= arr_.size()) {
    const Value& v = arr_[static_cast<size_t>(index - 1)];
    return v.is_nil() ? nullptr : &v;
  }
  if (hash_.empty()) return nullptr;
  return hash_.find(Value(static_cast<double>(index)));
}

Value Table::raw_get(const Value& key) const {
  const Value* v = find(key);
  return v ? *v : Value();
}

Value Table::get(const Value& key) const {
  if (const Value* v = find(key)) return *v;
  if (strict_ && !key.is_nil()) {
    auto hook = strict_hook();  // the hook may replace itself
    hook->absent_read(key);
  }
  return Value();
}

Value Table::get(std::string_view key) const {
  if (const Value* v = find(key)) return *v;
  if (strict_) {
    auto hook = strict_hook();
    hook->absent_read(Value(key));
  }
  return Value();
}

Value Table::get_index(int64_t index) const {
  if (const Value* v = find_index(index)) return *v;
  if (strict_) {
    auto hook = strict_hook();
    hook->absent_read(Value(index));
  }
  return Value();
}

void Table::set(const Value& key, Value v) {
  // An existing member under a text key, overwritten with a value: no key checks needed.
  if (key.is_string() && !v.is_nil())
    if (Value* cell = hash_.find_text(key.str_rep())) {
      note_change();
      *cell = std::move(v);
      return;
    }
  if (strict_ && !find(key)) {
    if (key.is_nil()) throw TableError("table index is nil");
    auto hook = strict_hook();
    hook->absent_write(key);
    return;
  }
  raw_set(key, std::move(v));
}

void Table::set_index(int64_t index, Value v) {
  // An existing position of the array part, overwritten with a value: no key checks needed.
  if (index >= 1 && static_cast<uint64_t>(index) <= arr_.size() && !v.is_nil()) {
    Value& cell = arr_[static_cast<size_t>(index - 1)];
    if (!cell.is_nil()) {
      note_change();
      cell = std::move(v);
      return;
    }
  }
  set(Value(static_cast<double>(index)), std::move(v));
}

void Table::set_strict(std::shared_ptr<const StrictHook> hook) {
  note_change();
  replace_strict(std::move(hook));
}

std::shared_ptr<const StrictHook> Table::strict_hook() const {
  if (!strict_) return nullptr;
  StrictHooks& all = strict_hooks();
  std::lock_guard<std::mutex> held(all.lock);
  auto it = all.hooks.find(this);
  return it == all.hooks.end() ? nullptr : it->second;
}

void Table::replace_strict(std::shared_ptr<const StrictHook> hook) {
  if (!hook && !strict_) return;
  const bool strict = hook != nullptr;
  StrictHooks& all = strict_hooks();
  {
    std::lock_guard<std::mutex> held(all.lock);
    if (strict) {
      all.hooks[this].swap(hook);  // hook now holds the one it replaced, if any
    } else if (auto it = all.hooks.find(this); it != all.hooks.end()) {
      hook = std::move(it->second);
      all.hooks.erase(it);
    }
  }
  strict_ = strict ? 1 : 0;
  // The hook that went is released here, outside the lock: dropping it may drop tables.
}

void Table::drop_strict() noexcept {
  std::shared_ptr<const StrictHook> old;
  {
    StrictHooks& all = strict_hooks();
    std::lock_guard<std::mutex> held(all.lock);
    if (auto it = all.hooks.find(this); it != all.hooks.end()) {
      old = std::move(it->second);
      all.hooks.erase(it);
    }
  }
  strict_ = 0;
}

void Table::reserve(size_t narr, size_t nhash) {
  if (narr > kMaxArrayGrowth) narr = kMaxArrayGrowth;
  arr_.reserve(narr);
  hash_.reserve(nhash);
}

void Table::fill(Value* keyed, size_t nkeyed, Value* positional, size_t npositional) {
  note_change();
  reserve(npositional, nkeyed);
  bool number_keys = false;
  for (size_t i = 0; i < nkeyed; ++i) {
    Value& k = keyed[2 * i];
    Value& v = keyed[2 * i + 1];
    if (k.is_string() && !v.is_nil()) {
      hash_.assign(std::move(k), std::move(v));  // the common field, `name = value`
    } else {
      number_keys |= k.is_number();
      raw_set(k, std::move(v));
    }
  }
  // With no number key among the keyed fields, positions up to the first nil go straight into
  // the array part the reserve made room for.
  size_t i = 0;
  if (!number_keys && arr_.empty())
    for (; i < npositional && i < kMaxArrayGrowth && !positional[i].is_nil(); ++i)
      arr_.push_back(std::move(positional[i]));
  for (; i < npositional; ++i) raw_set(Value(static_cast<double>(i + 1)), std::move(positional[i]));
}

void Table::raw_set(const Value& key, Value v) {
  if (key.is_nil()) throw TableError("table index is nil");
  if (key.is_number() && std::isnan(key.as_number())) throw TableError("table index is NaN");
  if (key.is_table()) throw TableError("table index is a table");
  store(key, std::move(v));
}

void Table::store(const Value& key, Value v) {
  note_change();
  size_t slot;
  if (array_slot(key, slot)) {
    if (slot < arr_.size()) {
      Value& cell = arr_[slot];
      if (cell.is_nil() && !v.is_nil()) --holes_;
      if (!cell.is_nil() && v.is_nil()) ++holes_;
      cell = std::move(v);
      while (!arr_.empty() && arr_.back().is_nil()) {
        arr_.pop_back();
        --holes_;
      }
      return;
    }
    if (slot == arr_.size()) {
      if (v.is_nil()) return;  // absent already
      arr_.push_back(std::move(v));
      migrate_from_hash();
      return;
    }
  }
  if (v.is_nil()) {
    hash_.take(key);
    return;
  }
  // Normalise -0 so that it is one key with 0.
  if (key.is_number() && key.as_number() == 0) {
    hash_.assign(Value(0.0), std::move(v));
  } else {
    hash_.assign(key, std::move(v));
  }
}

// After the array part grew, pull the following positions out of the hash part.
void Table::migrate_from_hash() {
  while (!hash_.empty() && arr_.size() < kMaxArrayGrowth) {
    Value next = hash_.take(Value(static_cast<double>(arr_.size() + 1)));
    if (next.is_nil()) break;
    arr_.push_back(std::move(next));
  }
}

void Table::append(Value v) { set(Value(static_cast<double>(length() + 1)), std::move(v)); }

void Table::clear() {
  note_change();
  clear_storage();
}

void Table::clear_storage() noexcept {
  arr_.clear();
  hash_.clear();
  holes_ = 0;
}

int64_t Table::length() const noexcept {
  if (holes_ == 0) {
    if (arr_.size() < kMaxArrayGrowth) return static_cast<int64_t>(arr_.size());
    int64_t n = static_cast<int64_t>(arr_.size());
    while (find(n + 1)) ++n;
    return n;
  }
  for (size_t i = 0; i < arr_.size(); ++i)
    if (arr_[i].is_nil()) return static_cast<int64_t>(i);
  return static_cast<int64_t>(arr_.size());
}

int64_t Table::max_index() const noexcept {
  double best = static_cast<double>(arr_.size());
  hash_.for_each([&](const Value& k, const Value&) {
    if (k.is_integer() && k.as_number() > best) best = k.as_number();
  });
  return best >= 9.2e18 ? INT64_MAX : static_cast<int64_t>(best);
}

std::vector<Value> Table::sorted_keys() const {
  std::vector<Value> keys;
  keys.reserve(size());
  for (size_t i = 0; i < arr_.size(); ++i)
    if (!arr_[i].is_nil()) keys.emplace_back(static_cast<double>(i + 1));
  size_t array_keys = keys.size();
  hash_.for_each([&](const Value& k, const Value&) { keys.push_back(k); });
  order_keys(keys, array_keys, in_key_order);
  return keys;
}

bool Table::for_each_until(const std::function<bool(const Value&, const Value&)>& f) const {
  // The table may be changed by f; hold a reference so that removing the last holder of this
  // table from inside f cannot free it under the loop.
  TableRef self(const_cast<Table*>(this));
  // Each key of the hash part keeps the slot it was met in: while the slot still holds that key
  // its value is read there, without a fresh lookup (which for a big table misses the cache).
  constexpr uint32_t kPosition = UINT32_MAX;
  struct Entry {
    Value key;
    uint32_t slot;
  };
  std::vector<Entry> keys;
  keys.reserve(size());
  for (size_t i = 0; i < arr_.size(); ++i)
    if (!arr_[i].is_nil()) keys.push_back({Value(static_cast<double>(i + 1)), kPosition});
  size_t array_keys = keys.size();
  hash_.for_each_slot([&](size_t i, const Value& k) { keys.push_back({k, static_cast<uint32_t>(i)}); });
  order_keys(keys, array_keys, [](const Entry& a, const Entry& b) { return in_key_order(a.key, b.key); });
  for (const Entry& e : keys) {
    const Value* v = e.slot == kPosition ? nullptr : hash_.at(e.slot, e.key);
    if (!v) v = find(e.key);
    if (!v) continue;  // removed by an earlier visit
    Value copy = *v;
    if (!f(e.key, copy)) return false;
  }
  return true;
}

void Table::for_each(const std::function<void(const Value&, const Value&)>& f) const {
  for_each_until([&](const Value& k, const Value& v) {
    f(k, v);
    return true;
  });
}

namespace {

bool deep_equal_impl(const Value& a, const Value& b,
                     std::unordered_set<const Table*>& active) {
  if (a.type() != b.type()) return false;
  if (!a.is_table()) return a == b;
  if (a.table_ptr() == b.table_ptr()) return true;
  if (!active.insert(a.table_ptr()).second) return true;  // cycle: assume equal on this path
  const Table& ta = a.as_table();
  const Table& tb = b.as_table();
  bool eq = ta.size() == tb.size();
  if (eq) {
    eq = ta.for_each_until([&](const Value& k, const Value& v) {
      const Value* w = tb.find(k);
      return w && deep_equal_impl(v, *w, active);
    });
  }
  active.erase(a.table_ptr());
  return eq;
}

}  // namespace

bool deep_equal(const Value& a, const Value& b) {
  std::unordered_set<const Table*> active;
  return deep_equal_impl(a, b, active);
}

}  // namespace rpg
