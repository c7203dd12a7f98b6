#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace aurelith {

/// Remembers what a setting held before a component changed it. Several may override one setting
/// and end in any order: the latest holds, and the last to end gets the original value.
template <class Value>
class Override {
 public:
  Override() = default;
  Override(const Override&) = delete;
  Override& operator=(const Override&) = delete;
  ~Override() { End(); }

  /// Call it before the change. It does nothing while this override stands.
  void Begin(const Value& setting) {
    if (_setting) return;
    _setting = &setting;
    _found = setting;
    _standing.push_back(this);
  }

  /// The value to put back; none when it had not begun, or a later override still stands.
  std::optional<Value> End() {
    const Value* setting = std::exchange(_setting, nullptr);
    if (!setting) return std::nullopt;
    const auto later = _standing.erase(std::find(_standing.begin(), _standing.end(), this));
    const auto heir = std::find_if(later, _standing.end(), [setting](const Override* other) {
      return other->_setting == setting;
    });
    if (heir == _standing.end()) return std::move(_found);
    (*heir)->_found = std::move(_found);
    return std::nullopt;
  }

 private:
  static inline std::vector<Override*> _standing;  ///< In the order they began.

  const Value* _setting = nullptr;  ///< Only compared.
  Value _found{};
};

}  // namespace aurelith
