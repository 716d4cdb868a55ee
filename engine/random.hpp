// A small deterministic random source for effects and games, seeded per run so that a
// headless replay draws the same frames every time.
#pragma once

#include <cstdint>

namespace taveru {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5EED5EEDULL) : state_(seed ? seed : 1) {}

  std::uint64_t next() {  // xorshift64*
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1DULL;
  }
  // A number in [lo, hi).
  double uniform(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1.0p-53; }
  // A whole number in [0, n).
  int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

}  // namespace taveru
