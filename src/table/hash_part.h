// The hash part of a Table: open addressing with linear probing over a power-of-two array of
// 16-byte slots, at most three quarters full past eight slots; up to eight slots may fill up
// (a record of a few fields then takes no more slots than it has fields, and a probe stops after
// one round). A removed key leaves a tombstone, a nil key whose
// payload is marked. Text keys carry their hash, and keys are interned, so a lookup by an
// interned key is a pointer compare. The slots live in the block pool.
#pragma once

#include <cstdint>
#include <new>
#include <string_view>
#include <utility>

#include "table/block_pool.h"
#include "table/value.h"

namespace rpg::detail {

class HashPart {
 public:
  struct Slot {
    Value key;  // nil: empty, or a tombstone when its payload is marked
    Value value;
  };
  static_assert(sizeof(Slot) == 16);

  HashPart() noexcept = default;
  HashPart(const HashPart&) = delete;
  HashPart& operator=(const HashPart&) = delete;
  ~HashPart() { release_slots(); }

  size_t size() const noexcept { return count_; }
  bool empty() const noexcept { return count_ == 0; }
  void clear() noexcept {
    release_slots();
    count_ = used_ = 0;
  }
  // Room for n keys without growing.
  void reserve(size_t n) {
    if (n == 0 || n <= max_load(cap_)) return;
    rehash(capacity_for(n));
  }

  Value* find(const Value& key) noexcept {
    if (count_ == 0) return nullptr;
    if (key.is_string()) return find_text(key.str());
    size_t i = locate(key, key.hash());
    return i == kNone ? nullptr : &slots_[i].value;
  }
  const Value* find(const Value& key) const noexcept { return const_cast<HashPart*>(this)->find(key); }

  // A text key, probed inline: the same text (an interned key, the common case) is a pointer
  // compare; two texts of which one is not interned compare by hash and bytes.
  Value* find_text(const StrRep* key) noexcept {
    if (count_ == 0) return nullptr;
    const size_t mask = cap_ - 1;
    size_t i = key->hash & mask;
    const uint64_t same = Value::box(Value::kStringTag, key);
    for (size_t n = cap_; n != 0; --n, i = (i + 1) & mask) {
      Slot& s = slots_[i];
      const uint64_t k = s.key.bits_;
      if (k == same) return &s.value;
      if (s.key.is_string()) {
        const StrRep* r = s.key.str();
        if (!(r->interned && key->interned) && r->hash == key->hash && r->size == key->size &&
            same_bytes(r->data, key->data, key->size))
          return &s.value;
      } else if (k == Value::kNil) {
        return nullptr;
      }
    }
    return nullptr;
  }

  const Value* find(std::string_view key, size_t hash) const noexcept {
    if (count_ == 0) return nullptr;
    size_t mask = cap_ - 1;
    size_t i = hash & mask;
    for (size_t n = cap_; n != 0; --n, i = (i + 1) & mask) {
      const Slot& s = slots_[i];
      if (s.key.is_string()) {
        const StrRep* r = s.key.str();
        if (r->hash == hash && r->size == key.size() && same_bytes(r->data, key.data(), key.size()))
          return &s.value;
      } else if (s.key.bits_ == Value::kNil) {
        return nullptr;
      }
    }
    return nullptr;
  }

  // Stores a non-nil value under key (copied, or moved when the caller gives it up).
  template <class K>
  void assign(K&& key, Value v) {
    size_t h = key.hash();
    if (count_ > 0) {
      size_t i = locate(key, h);
      if (i != kNone) {
        slots_[i].value = std::move(v);
        return;
      }
    }
    if (used_ + 1 > max_load(cap_)) rehash(capacity_for(count_ + 1 < 4 ? 4 : count_ + 1));  // from four slots when growing one key at a time
    insert_new(std::forward<K>(key), std::move(v), h);
  }

  // Removes key; gives the value it held (nil when absent).
  Value take(const Value& key) noexcept {
    if (count_ == 0) return Value();
    size_t i = locate(key, key.hash());
    if (i == kNone) return Value();
    Slot& s = slots_[i];
    Value out = std::move(s.value);
    s.value = Value();
    s.key = Value();
    s.key.bits_ = Value::kTombstone;
    --count_;
    if (count_ == 0) clear();
    return out;
  }

  // Lets go of the tables among the values without touching them (see Value::forget_table).
  void forget_tables() noexcept {
    for (size_t i = 0; i < cap_; ++i) slots_[i].value.forget_table();
  }

  // Visits each key with the index of its slot.
  template <class F>
  void for_each_slot(F&& f) const {
    for (size_t i = 0; i < cap_; ++i)
      if (!slots_[i].key.is_nil()) f(i, slots_[i].key);
  }
  // The value under key when slot i holds it (an index from an earlier walk, which changes since
  // may have made stale), else null.
  const Value* at(size_t i, const Value& key) const noexcept {
    return i < cap_ && slots_[i].key == key ? &slots_[i].value : nullptr;
  }

  template <class F>
  void for_each(F&& f) const {
    for (size_t i = 0; i < cap_; ++i)
      if (!slots_[i].key.is_nil()) f(slots_[i].key, slots_[i].value);
  }

 private:
  static constexpr size_t kNone = SIZE_MAX;

  static bool dead(const Slot& s) noexcept { return s.key.bits_ == Value::kTombstone; }

  // Keys (and tombstones) a capacity holds before it grows.
  static size_t max_load(size_t cap) noexcept { return cap <= 8 ? cap : cap / 4 * 3; }

  // The smallest power of two holding n keys.
  static size_t capacity_for(size_t n) noexcept {
    size_t cap = 1;
    while (max_load(cap) < n) cap *= 2;
    return cap;
  }

  size_t locate(const Value& key, size_t h) const noexcept {
    size_t mask = cap_ - 1;
    size_t i = h & mask;
    for (size_t n = cap_; n != 0; --n, i = (i + 1) & mask) {
      const Slot& s = slots_[i];
      if (s.key.is_nil()) {
        if (!dead(s)) return kNone;
        continue;
      }
      if (s.key == key) return i;
    }
    return kNone;
  }

  template <class K>
  void insert_new(K&& key, Value v, size_t h) {
    size_t mask = cap_ - 1;
    size_t i = h & mask;
    while (!slots_[i].key.is_nil()) i = (i + 1) & mask;
    Slot& s = slots_[i];
    if (!dead(s)) ++used_;
    s.key = std::forward<K>(key);
    s.value = std::move(v);
    ++count_;
  }

  void rehash(size_t cap) {
    Slot* old = slots_;
    size_t old_cap = cap_;
    slots_ = static_cast<Slot*>(pool_alloc(cap * sizeof(Slot)));
    for (size_t i = 0; i < cap; ++i) new (&slots_[i]) Slot();
    cap_ = cap;
    count_ = used_ = 0;
    for (size_t i = 0; i < old_cap; ++i) {
      Slot& s = old[i];
      if (!s.key.is_nil()) {
        ++used_;
        ++count_;
        size_t j = s.key.hash() & (cap - 1);
        while (!slots_[j].key.is_nil()) j = (j + 1) & (cap - 1);
        // Move both halves without touching counts: the old slot is dropped below.
        new (&slots_[j]) Slot{std::move(s.key), std::move(s.value)};
      }
      s.~Slot();
    }
    pool_free(old, old_cap * sizeof(Slot));
  }

  void release_slots() noexcept {
    for (size_t i = 0; i < cap_; ++i) slots_[i].~Slot();
    pool_free(slots_, cap_ * sizeof(Slot));
    slots_ = nullptr;
    cap_ = 0;
  }

  Slot* slots_ = nullptr;
  uint32_t cap_ = 0;
  uint32_t count_ = 0;  // live keys
  uint32_t used_ = 0;   // live keys and tombstones
};

}  // namespace rpg::detail
