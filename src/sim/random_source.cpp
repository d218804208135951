#include <algorithm>

#include "sim/host.h"

namespace rpg::sim {

void RandomSource::seed(uint64_t s) {
  seed_ = s;
  ++seeds_;
  state_ = s ^ 0x9e3779b97f4a7c15ULL;
}

// splitmix64: small, fast and the same on every platform.
uint64_t RandomSource::next64() {
  uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

int64_t RandomSource::next_int(int64_t n) {
  if (n < 1) n = 1;
  if (!ints_.empty()) {
    int64_t v = ints_.front();
    ints_.pop_front();
    return std::clamp<int64_t>(v, 1, n);
  }
  auto range = static_cast<uint64_t>(n);
  uint64_t x = next64();
  // Reject the biased tail: draws from the limit on. The limit lies above UINT64_MAX - range
  // (UINT64_MAX % range < range), so only a draw above that needs it worked out.
  if (x > UINT64_MAX - range) {
    const uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    while (x >= limit) x = next64();
  }
  return static_cast<int64_t>(x % range) + 1;
}

double RandomSource::next_real() {
  if (!reals_.empty()) {
    double v = reals_.front();
    reals_.pop_front();
    return std::clamp(v, 0.0, 0.9999999999999999);
  }
  return static_cast<double>(next64() >> 11) * 0x1.0p-53;
}

}  // namespace rpg::sim
