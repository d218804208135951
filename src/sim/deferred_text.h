// A record line whose text is written only when someone reads it: the numbers it names and the
// routine that writes them out. The hot paths of the stand-in (an entity event on every hit) keep
// their log lines this way, so a fight does not format text that nobody reads.
#pragma once

#include <array>
#include <string>

namespace rpg::sim {

struct DeferredText {
  // Appends the line for the numbers `n` to `out`.
  void (*write)(std::string& out, const double* n) = nullptr;
  std::array<double, 6> n{};

  std::string text() const {
    std::string s;
    if (write) write(s, n.data());
    return s;
  }
};

}  // namespace rpg::sim
