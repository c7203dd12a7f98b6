/*
 * Turns one valid input into many damaged ones and checks how a reader copes with them. Each round
 * of feeding starts again from a fresh copy of the original, applies a few random mutations and
 * hands the result over, so damage does not build up from round to round. All choices come from
 * one dice, so the order of draws decides every later copy.
 */
#include "support/Mutator.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t kMostMutations = 4;
constexpr std::size_t kLongestStretch = 48;

/// Lengths and counts at their limits, in both byte orders.
constexpr std::string_view kExtremes[] = {"\0\0\0\0"sv,       "\xff\xff\xff\xff",
                                          "\xff\xff\xff\x7f", "\x7f\xff\xff\xff",
                                          "\0\0\0\x80"sv,     "\x80\0\0\0"sv};

enum class Mutation { FlipBit, SetByte, SetExtreme, Erase, Repeat, InsertToken, Truncate, Count };

}  // namespace

Mutator::Mutator(std::string original, std::vector<std::string> tokens, std::uint64_t seed)
    : _original(std::move(original)), _tokens(std::move(tokens)), _dice(seed) {}

std::string Mutator::Next() {
  auto bytes = _original;
  // Makes one to four mutations. An emptied copy ends the loop early, since a position can only be
  // drawn from a non-empty string.
  for (auto left = 1 + Below(kMostMutations); left > 0 && !bytes.empty(); --left) Mutate(bytes);
  return bytes;
}

Mutator::Outcome Mutator::Feed(int rounds, const std::function<void(const std::string&)>& read) {
  Outcome outcome;
  for (int round = 0; round < rounds; ++round) {
    try {
      read(Next());
      ++outcome.accepted;
    } catch (const std::runtime_error&) {
      // This handler has to stand before the one for `std::exception`, its base class, which would
      // otherwise take refusals for failures.
      ++outcome.refused;
    } catch (const std::exception& error) {
      ADD_FAILURE() << "round " << round << ": " << error.what();
      break;
    }
  }
  return outcome;
}

void Mutator::Mutate(std::string& bytes) {
  const auto at = Below(bytes.size());
  const auto stretch = 1 + Below(kLongestStretch);
  switch (static_cast<Mutation>(Below(static_cast<std::size_t>(Mutation::Count)))) {
    case Mutation::FlipBit: bytes[at] = static_cast<char>(bytes[at] ^ 1 << Below(8)); break;
    case Mutation::SetByte: bytes[at] = static_cast<char>(Below(256)); break;
    case Mutation::SetExtreme: {
      const auto extreme = kExtremes[Below(std::size(kExtremes))];
      // Near the end fewer than four bytes are left to replace, so the copy grows: at the last
      // byte, one goes and four come.
      bytes.replace(at, extreme.size(), extreme);
      break;
    }
    case Mutation::Erase: bytes.erase(at, stretch); break;
    case Mutation::Repeat: bytes.insert(Below(bytes.size()), bytes.substr(at, stretch)); break;
    case Mutation::InsertToken:
      if (!_tokens.empty()) bytes.insert(at, _tokens[Below(_tokens.size())]);
      break;
    // Truncation. `at` is below the size, so at least one byte goes, and at 0 all of them.
    default: bytes.resize(at);
  }
}

}  // namespace test
