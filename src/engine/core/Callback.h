#pragma once

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

/// Something to call later, which never runs after its owner has gone. Made by `Bind`, or from a
/// plain function, which needs no owner. Calling an empty one does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;

  template <std::convertible_to<void (*)(Args...)> Function>
  Callback(Function function) : _call(static_cast<void (*)(Args...)>(function)) {}

  Callback(Ref<const Tracked> owner, std::function<void(Args...)> call)
      : _call(std::move(call)), _owner(std::move(owner)), _hasOwner(true) {}

  /// Whether a call would run anything.
  explicit operator bool() const { return _call && (!_hasOwner || _owner); }

  void operator()(Args... arguments) const {
    if (*this) _call(arguments...);
  }

 private:
  std::function<void(Args...)> _call;
  Ref<const Tracked> _owner;
  bool _hasOwner = false;
};

using Action = Callback<>;

/// What `Bind` returns: becomes whichever `Callback` its function fits.
template <class Function>
struct Binding {
  Ref<const Tracked> owner;
  Function function;

  template <class... Args>
  requires std::invocable<Function&, Args...>
  operator Callback<Args...>() const { return {owner, function}; }
};

/// Ties a lambda to its owner, or a member function to its instance, with any leading arguments:
/// `Bind(*this, [this] { ... })`, `Bind(menu, &Menu::Close)`, `Bind(object, &Object::Hide)`.
template <std::derived_from<Tracked> Owner, class Function, class... Leading>
auto Bind(Owner& owner, Function function, Leading... leading) {
  auto bound = [&] {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      return std::bind_front(function, &owner, std::move(leading)...);
    } else {
      return std::bind_front(std::move(function), std::move(leading)...);
    }
  }();
  return Binding<decltype(bound)>{static_cast<const Tracked&>(owner), std::move(bound)};
}

}  // namespace engine
