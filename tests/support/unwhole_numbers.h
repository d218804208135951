// The numbers no integer holds, as a client or a design file may send them where an id, a count
// or an amount is read: past the range both ways, 2^63, NaN, an infinity, and a fraction next to
// a whole number the caller names (so that a cut toward zero would find that number).
#pragma once

#include <limits>
#include <vector>

namespace rpg::test {

inline std::vector<double> unwhole_numbers(double near) {
  return {1e20, -1e20, 9223372036854775808.0, std::numeric_limits<double>::quiet_NaN(),
          std::numeric_limits<double>::infinity(), near + 0.5};
}

}  // namespace rpg::test
