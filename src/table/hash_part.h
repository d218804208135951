// The hash part of a Table: open addressing with linear probing over a power-of-two array of
// 16-byte slots, at most three quarters full past eight slots; up to eight slots may fill up
// (a record of a few fields then takes no more slots than it has fields, and a probe stops after
// one round). A removed key leaves a tombstone, a nil key whose
// payload is marked. Text keys carry their hash, and keys are interned, so a lookup by an
// interned key is a pointer compare. The slots live in the block pool.
//
// A text lookup is the hot read of every rule, so its probe is kept short: a part without slots
// points at one shared empty slot (the probe meets a nil key and stops, with no count to test),
// and the probe steps by byte offsets under a kept byte mask, so a slot's address is one add.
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
    if (n == 0 || n <= max_load(slot_count())) return;
    rehash(capacity_for(n));
  }

  Value* find(const Value& key) noexcept {
    if (key.is_string()) return find_text(key.str());
    if (count_ == 0) return nullptr;
    size_t i = locate(key, key.hash());
    return i == kNone ? nullptr : &slots_[i].value;
  }
  const Value* find(const Value& key) const noexcept { return const_cast<HashPart*>(this)->find(key); }

  // A text key, probed inline: the same text (an interned key, the common case) is a pointer
  // compare, tried first on the key's own slot; two texts of which one is not interned compare
  // by hash and bytes.
  Value* find_text(const StrRep* key) noexcept {
    const uint64_t same = Value::box(Value::kStringTag, key);
    const size_t start = (key->hash << kSlotShift) & byte_mask_;
    Slot& first = slot_at(start);
    if (first.key.bits_ == same) [[likely]] return &first.value;
    return probe(start, [&](const Slot& s, const StrRep* r) {
      return s.key.bits_ == same ||
             (!(r->interned && key->interned) && r->hash == key->hash && r->size == key->size &&
              same_bytes(r->data, key->data, key->size));
    });
  }

  // A text given by its bytes and hash (a literal's hash folds at compile time).
  const Value* find(std::string_view key, size_t hash) const noexcept {
    return probe((hash << kSlotShift) & byte_mask_, [&](const Slot&, const StrRep* r) {
      return r->hash == hash && r->size == key.size() && same_bytes(r->data, key.data(), key.size());
    });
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
    if (used_ + 1 > max_load(slot_count())) rehash(capacity_for(count_ + 1 < 4 ? 4 : count_ + 1));  // from four slots when growing one key at a time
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
    for (size_t i = 0, n = slot_count(); i < n; ++i) slots_[i].value.forget_table();
  }

  // Visits each key with the index of its slot.
  template <class F>
  void for_each_slot(F&& f) const {
    for (size_t i = 0, n = slot_count(); i < n; ++i)
      if (!slots_[i].key.is_nil()) f(i, slots_[i].key);
  }
  // The value under key when slot i holds it (an index from an earlier walk, which changes since
  // may have made stale), else null.
  const Value* at(size_t i, const Value& key) const noexcept {
    return i < slot_count() && slots_[i].key == key ? &slots_[i].value : nullptr;
  }

  template <class F>
  void for_each(F&& f) const {
    for (size_t i = 0, n = slot_count(); i < n; ++i)
      if (!slots_[i].key.is_nil()) f(slots_[i].key, slots_[i].value);
  }

 private:
  static constexpr size_t kNone = SIZE_MAX;
  static constexpr int kSlotShift = 4;  // a slot is 16 bytes
  // The most slots a part holds, so that its byte mask fits 32 bits.
  static constexpr size_t kMaxSlots = size_t{1} << (32 - kSlotShift);

  // What a part without slots points at: one nil key, never written.
  static inline constinit Slot no_slots_{};

  // The slots held: none while slots_ is the shared empty one.
  size_t slot_count() const noexcept { return slots_ == &no_slots_ ? 0 : (size_t{byte_mask_} >> kSlotShift) + 1; }

  Slot& slot_at(size_t byte_offset) const noexcept {
    return *reinterpret_cast<Slot*>(reinterpret_cast<char*>(slots_) + byte_offset);
  }

  // The probe for a text key from the slot at byte offset `start`: `same(slot, text)` tells
  // whether a slot keyed by that text holds the key looked for.
  template <class Same>
  [[gnu::always_inline]] Value* probe(size_t start, Same same) const noexcept {
    size_t at = start;
    do {
      Slot& s = slot_at(at);
      // A text key's bits less the text tag are its address; any other key lands past that.
      const uint64_t text = s.key.bits_ - Value::kStringTag;
      if (text <= Value::kPayload) [[likely]] {
        if (same(s, reinterpret_cast<const StrRep*>(text))) return &s.value;
      } else if (s.key.bits_ == Value::kNil) {
        return nullptr;
      }
      at = (at + sizeof(Slot)) & byte_mask_;
    } while (at != start);
    return nullptr;
  }

  static bool dead(const Slot& s) noexcept { return s.key.bits_ == Value::kTombstone; }

  // Keys (and tombstones) a capacity holds before it grows.
  static size_t max_load(size_t cap) noexcept { return cap <= 8 ? cap : cap / 4 * 3; }

  // The smallest power of two holding n keys.
  static size_t capacity_for(size_t n) noexcept {
    size_t cap = 1;
    while (max_load(cap) < n) cap *= 2;
    return cap;
  }

  // Where key sits, or kNone; only on a part with slots.
  size_t locate(const Value& key, size_t h) const noexcept {
    const size_t mask = byte_mask_ >> kSlotShift;
    size_t i = h & mask;
    for (size_t n = mask + 1; n != 0; --n, i = (i + 1) & mask) {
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
    const size_t mask = byte_mask_ >> kSlotShift;
    size_t i = h & mask;
    while (!slots_[i].key.is_nil()) i = (i + 1) & mask;
    Slot& s = slots_[i];
    if (!dead(s)) ++used_;
    s.key = std::forward<K>(key);
    s.value = std::move(v);
    ++count_;
  }

  void rehash(size_t cap) {
    if (cap > kMaxSlots) throw std::bad_alloc();
    Slot* old = slots_;
    size_t old_cap = slot_count();
    slots_ = static_cast<Slot*>(pool_alloc(cap * sizeof(Slot)));
    for (size_t i = 0; i < cap; ++i) new (&slots_[i]) Slot();
    byte_mask_ = static_cast<uint32_t>((cap - 1) << kSlotShift);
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
    if (old_cap != 0) pool_free(old, old_cap * sizeof(Slot));
  }

  void release_slots() noexcept {
    const size_t cap = slot_count();
    if (cap == 0) return;
    for (size_t i = 0; i < cap; ++i) slots_[i].~Slot();
    pool_free(slots_, cap * sizeof(Slot));
    slots_ = &no_slots_;
    byte_mask_ = 0;
  }

  Slot* slots_ = &no_slots_;
  uint32_t byte_mask_ = 0;  // (slots - 1) * sizeof(Slot)
  uint32_t count_ = 0;  // live keys
  uint32_t used_ = 0;   // live keys and tombstones
};

}  // namespace rpg::detail
