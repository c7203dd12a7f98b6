#pragma once

#include <string_view>
#include <tuple>

namespace engine {

/// A public member by name. A type that scene files may describe lists the members that it
/// declares itself, once:
///
///     static constexpr auto Fields() {
///       return std::tuple{Field{"_axis", &Spinner::_axis}, Field{"_time", &Spinner::_time}};
///     }
template <class Owner, class Value>
struct Field {
  constexpr Field(std::string_view fieldName, Value Owner::*fieldMember)
      : name(fieldName), member(fieldMember) {}

  std::string_view name;
  Value Owner::*member;
};

template <class T>
concept HasFields = requires {
  T::Fields();
};

/// Calls `visit` with each `Field` of `T`, in order.
template <HasFields T, class Visitor>
void ForEachField(Visitor&& visit) {
  std::apply([&](const auto&... field) { (visit(field), ...); }, T::Fields());
}

}  // namespace engine
