#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/Dice.h"

namespace test {

/// Makes damaged copies of a valid input. The same seed gives the same copies on every machine.
class Mutator {
 public:
  /// `tokens` are pieces of the format that are worth inserting at random places.
  explicit Mutator(std::string original, std::vector<std::string> tokens = {},
                   std::uint64_t seed = 1);

  /// The original with a few bytes changed, cut out, repeated or put in.
  std::string Next();

  struct Outcome {
    int accepted = 0;
    int refused = 0;
  };

  /// Hands `rounds` copies to `read`, which may refuse one by throwing a `std::runtime_error`. Any
  /// other exception, such as running out of memory or out of range, fails the test.
  Outcome Feed(int rounds, const std::function<void(const std::string&)>& read);

 private:
  void Mutate(std::string& bytes);
  std::size_t Below(std::size_t limit) { return _dice.Below(limit); }

  std::string _original;
  std::vector<std::string> _tokens;
  Dice _dice;
};

}  // namespace test
