// The hash part of a Table: open addressing with linear probing over a power-of-two array of
// slots. Text keys carry their hash, so a lookup costs one hash compare and, on a match, one
// byte compare.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "table/value.h"

namespace rpg::detail {

class HashPart {
 public:
  struct Slot {
    Value key;    // nil: empty, or a tombstone when `dead`
    Value value;
    bool dead = false;
  };

  size_t size() const noexcept { return count_; }
  bool empty() const noexcept { return count_ == 0; }
  void clear() noexcept {
    slots_.clear();
    count_ = used_ = 0;
  }

  Value* find(const Value& key) noexcept {
    if (count_ == 0) return nullptr;
    size_t i = locate(key, key.hash());
    return i == kNone ? nullptr : &slots_[i].value;
  }
  const Value* find(const Value& key) const noexcept { return const_cast<HashPart*>(this)->find(key); }

  const Value* find(std::string_view key, size_t hash) const noexcept {
    if (count_ == 0) return nullptr;
    size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& s = slots_[i];
      if (s.key.is_nil()) {
        if (!s.dead) return nullptr;
        continue;
      }
      if (s.key.is_string() && s.key.string_hash() == hash && s.key.as_string() == key) return &s.value;
    }
  }

  // Stores a non-nil value under key.
  void assign(const Value& key, Value v) {
    size_t h = key.hash();
    if (count_ > 0) {
      size_t i = locate(key, h);
      if (i != kNone) {
        slots_[i].value = std::move(v);
        return;
      }
    }
    if ((used_ + 1) * 4 > slots_.size() * 3) grow();
    size_t mask = slots_.size() - 1;
    size_t i = h & mask;
    while (!slots_[i].key.is_nil()) i = (i + 1) & mask;
    Slot& s = slots_[i];
    if (!s.dead) ++used_;
    s.key = key;
    s.value = std::move(v);
    s.dead = false;
    ++count_;
  }

  // Removes key; gives the value it held (nil when absent).
  Value take(const Value& key) noexcept {
    if (count_ == 0) return Value();
    size_t i = locate(key, key.hash());
    if (i == kNone) return Value();
    Slot& s = slots_[i];
    Value out = std::move(s.value);
    s.key = Value();
    s.value = Value();
    s.dead = true;
    --count_;
    if (count_ == 0) clear();
    return out;
  }

  template <class F>
  void for_each(F&& f) const {
    for (const Slot& s : slots_)
      if (!s.key.is_nil()) f(s.key, s.value);
  }

 private:
  static constexpr size_t kNone = SIZE_MAX;

  size_t locate(const Value& key, size_t h) const noexcept {
    size_t mask = slots_.size() - 1;
    for (size_t i = h & mask;; i = (i + 1) & mask) {
      const Slot& s = slots_[i];
      if (s.key.is_nil()) {
        if (!s.dead) return kNone;
        continue;
      }
      if (s.key == key) return i;
    }
  }

  void grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    size_t cap = 8;
    while (cap * 3 < (count_ + 1) * 4 * 2) cap *= 2;  // keep the new table at most 3/8 full
    slots_.resize(cap);
    count_ = used_ = 0;
    for (Slot& s : old)
      if (!s.key.is_nil()) assign(s.key, std::move(s.value));
  }

  std::vector<Slot> slots_;
  size_t count_ = 0;  // live keys
  size_t used_ = 0;   // live keys and tombstones
};

}  // namespace rpg::detail
