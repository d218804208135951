// The array part of a Table: the values at positions 1..n, contiguous. A pointer and two 32-bit
// counts (16 bytes, where a std::vector takes 24), grown by doubling; a reserve from a table
// constructor gives exactly the room asked for.
#pragma once

#include <cstdint>
#include <cstring>
#include <new>

#include "table/block_pool.h"
#include "table/value.h"

namespace rpg::detail {

class ArrayPart {
 public:
  ArrayPart() noexcept = default;
  ArrayPart(const ArrayPart&) = delete;
  ArrayPart& operator=(const ArrayPart&) = delete;
  ~ArrayPart() { clear(); }

  size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  Value& operator[](size_t i) noexcept { return data_[i]; }
  const Value& operator[](size_t i) const noexcept { return data_[i]; }
  Value& back() noexcept { return data_[size_ - 1]; }

  void reserve(size_t n) {
    if (n > cap_) grow_to(n);
  }
  void push_back(Value v) {
    if (size_ == cap_) grow_to(cap_ < 4 ? 4 : static_cast<size_t>(cap_) * 2);
    new (&data_[size_]) Value(std::move(v));
    ++size_;
  }
  void pop_back() noexcept { data_[--size_].~Value(); }
  // Lets go of the tables among the values without touching them (see Value::forget_table).
  void forget_tables() noexcept {
    for (uint32_t i = 0; i < size_; ++i) data_[i].forget_table();
  }
  void clear() noexcept {
    for (uint32_t i = 0; i < size_; ++i) data_[i].~Value();
    pool_free(data_, cap_ * sizeof(Value));
    data_ = nullptr;
    size_ = cap_ = 0;
  }

 private:
  void grow_to(size_t n) {
    // A Value moves by its bytes: it holds no pointer into itself.
    data_ = static_cast<Value*>(
        pool_realloc(static_cast<void*>(data_), cap_ * sizeof(Value), n * sizeof(Value), size_ * sizeof(Value)));
    cap_ = static_cast<uint32_t>(n);
  }

  Value* data_ = nullptr;
  uint32_t size_ = 0;
  uint32_t cap_ = 0;
};

}  // namespace rpg::detail
