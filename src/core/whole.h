// One checked conversion from a number to an integer, used wherever design data or a request
// turns a number into a count, an id or a key. A number becomes an integer only when it is whole
// and the integer is exact: within the range of the target type and within ±(2^53 - 1). From
// 2^53 on a number no longer tells neighbouring whole numbers apart (9007199254740993 reads as
// 9007199254740992), so the id a file spells may not be the one it gets. Everything else is
// refused rather than cast.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "table/value.h"

namespace rpg {

// The largest whole number that no other written whole number reads as: 2^53 - 1.
inline constexpr double kExactWholeLimit = 9007199254740991.0;

enum class WholeFault : uint8_t {
  None,
  NotNumber,   // nil, a text, a table, a boolean
  Fraction,    // 0.5, NaN
  OutOfRange,  // whole, but beyond the target type or the exact range (2^53, 1e19, -1e19, 1e300, infinities)
};

// The range a whole number must lie in to become an I.
template <std::integral I>
constexpr double whole_min() noexcept {
  constexpr double lo = static_cast<double>(std::numeric_limits<I>::min());
  return lo < -kExactWholeLimit ? -kExactWholeLimit : lo;
}
template <std::integral I>
constexpr double whole_max() noexcept {
  constexpr double hi = static_cast<double>(std::numeric_limits<I>::max());
  return hi > kExactWholeLimit ? kExactWholeLimit : hi;
}

namespace detail {
// A number outside the range of I (or NaN): which fault it is, out of line.
template <std::integral I>
[[gnu::noinline]] WholeFault whole_fault_outside(double d) noexcept {
  if (std::isinf(d)) return WholeFault::OutOfRange;
  if (!(d == std::trunc(d))) return WholeFault::Fraction;
  return WholeFault::OutOfRange;
}
}  // namespace detail

// The common case inline: a number within the range of I converts exactly, and it is whole
// exactly when the integer converts back to it (no call to the library's trunc).
template <std::integral I = int64_t>
WholeFault whole_fault(double d) noexcept {
  if (d >= whole_min<I>() && d <= whole_max<I>()) [[likely]]
    return static_cast<double>(static_cast<I>(d)) == d ? WholeFault::None : WholeFault::Fraction;
  return detail::whole_fault_outside<I>(d);
}
template <std::integral I = int64_t>
WholeFault whole_fault(const Value& v) noexcept {
  return v.is_number() ? whole_fault<I>(v.as_number()) : WholeFault::NotNumber;
}

// The integer the number stands for, or nothing when whole_fault names a fault.
template <std::integral I = int64_t>
std::optional<I> to_whole(double d) noexcept {
  if (d >= whole_min<I>() && d <= whole_max<I>()) [[likely]] {
    const I i = static_cast<I>(d);
    if (static_cast<double>(i) == d) return i;
  }
  return std::nullopt;
}
template <std::integral I = int64_t>
std::optional<I> to_whole(const Value& v) noexcept {
  if (!v.is_number()) return std::nullopt;
  return to_whole<I>(v.as_number());
}

// An amount (a damage, a heal, the bound of a draw) as an integer: cut toward zero, and held to
// the range, so that an amount past it is the largest (or the most negative) amount rather
// than a cast past the range; NaN is no amount, 0.
template <std::integral I = int64_t>
I whole_amount(double d) noexcept {
  if (std::isnan(d)) return 0;
  const double cut = std::trunc(d);
  if (whole_fault<I>(cut) == WholeFault::OutOfRange) return static_cast<I>(cut < 0 ? whole_min<I>() : whole_max<I>());
  return static_cast<I>(cut);
}

// The problem in words, for an error message ("expected a whole number, got 0.5", "got a
// string", "a whole number out of range (-9007199254740991 to 9007199254740991), got 1e+19");
// `lo` and `hi` are the range of the target type.
std::string whole_problem(const Value& v, WholeFault fault, double lo = whole_min<int64_t>(),
                          double hi = whole_max<int64_t>());

// A row key that must be a whole number: the integer, or a DataError "<where>, key <key>:
// <problem>".
int64_t whole_key(std::string_view where, const Value& key);
// A key of a table that mixes rows under whole-number keys with other keys: nothing for a text
// or a fraction (not a row), the integer for a whole number, and a DataError for a whole number
// out of range.
std::optional<int64_t> row_key(std::string_view where, const Value& key);

}  // namespace rpg
