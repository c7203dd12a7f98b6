#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace engine {

/// The name of an enumerator as it is declared; empty for a number that has none. It is cut out of
/// the compiler's own description of this function, which ends in "kValue = Scope::Name]".
template <auto kValue>
constexpr auto EnumeratorName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text = text.substr(0, text.rfind(']'));
  text = text.substr(text.find_last_of(":) ") + 1);
  return text.front() >= '0' && text.front() <= '9' ? std::string_view{} : text;
}

inline constexpr int kNamedValueCount = 32;

/// The names of a scoped enumeration's values from 0 up to `kNamedValueCount`, by value.
template <class Enum>
inline constexpr auto kEnumNames = []<int... kValues>(std::integer_sequence<int, kValues...>) {
  return std::array{EnumeratorName<static_cast<Enum>(kValues)>()...};
}
(std::make_integer_sequence<int, kNamedValueCount>{});

}  // namespace engine
