/*
 * Words the faults that whole_fault finds and gates table keys on the same verdict. Both key
 * functions cast only after the fault is None, so the cast is exact, and both throw through
 * bad_key.
 */
#include "core/whole.h"

#include "core/record.h"

namespace rpg {

namespace {
std::string out_of_range(double lo, double hi) {
  return "a whole number out of range (" + number_to_text(lo) + " to " + number_to_text(hi) + ")";
}
}  // namespace

// `lo` and `hi` should be the limits the fault was judged against, since they are printed as
// given.
std::string whole_problem(const Value& v, WholeFault fault, double lo, double hi) {
  switch (fault) {
    case WholeFault::None: return {};
    case WholeFault::NotNumber: return std::string("expected a whole number, got a ") + type_name(v.type());
    case WholeFault::Fraction: return "expected a whole number, got " + number_to_text(v.as_number());
    case WholeFault::OutOfRange: break;
  }
  return out_of_range(lo, hi) + ", got " + number_to_exact_text(v.as_number());
}

namespace {
[[noreturn]] void bad_key(std::string_view where, const Value& key, WholeFault fault) {
  std::string text(where);
  text += ", key ";
  // as_number() is read only for a number; other keys take the display form.
  text += key.is_number() ? number_to_exact_text(key.as_number()) : to_display(key);
  text += ": ";
  text += fault == WholeFault::OutOfRange ? out_of_range(whole_min<int64_t>(), whole_max<int64_t>())
                                          : "the key must be a whole number";
  throw DataError(text);
}
}  // namespace

int64_t whole_key(std::string_view where, const Value& key) {
  WholeFault fault = whole_fault(key);
  if (fault != WholeFault::None) bad_key(where, key, fault);
  return static_cast<int64_t>(key.as_number());
}

std::optional<int64_t> row_key(std::string_view where, const Value& key) {
  WholeFault fault = whole_fault(key);
  // Tested before the other faults, which mean "not a row": 3 gives 3, 0.5 gives nothing, 1e19
  // throws instead of being skipped.
  if (fault == WholeFault::OutOfRange) bad_key(where, key, fault);
  if (fault != WholeFault::None) return std::nullopt;
  return static_cast<int64_t>(key.as_number());
}

}  // namespace rpg
