#pragma once

#include <cstddef>
#include <cstdint>

namespace test {

/// Draws that are the same on every machine, and leave the app's own generator alone.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : _state(seed) {}

  std::size_t Below(std::size_t limit) {
    // A linear congruential step; only its high bits are any good.
    _state = _state * 6364136223846793005U + 1442695040888963407U;
    return (_state >> 33) % limit;
  }

 private:
  std::uint64_t _state;
};

}  // namespace test
