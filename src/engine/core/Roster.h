#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

/// The components of one kind that a system has to visit, in no fixed order. Each holds a `Seat`,
/// which it takes when it is enabled and leaves when it is disabled, so what is hidden costs the
/// system nothing.
template <class T>
class Roster {
 public:
  class Seat {
   public:
    Seat() = default;
    Seat(const Seat&) = delete;
    Seat& operator=(const Seat&) = delete;
    ~Seat() { Leave(); }

    void Take(T& member) {
      if (_index != kNone) return;
      _index = _members.size();
      _members.push_back(&member);
      _seats.push_back(this);
    }

    void Leave() {
      if (_index == kNone) return;
      _members[_index] = _members.back();
      _seats[_index] = _seats.back();
      _seats[_index]->_index = _index;
      _members.pop_back();
      _seats.pop_back();
      _index = kNone;
    }

   private:
    static constexpr std::size_t kNone = -1;
    std::size_t _index = kNone;
  };

  /// Valid until a seat is taken or left: copy it before calling into the app.
  static std::span<T* const> All() { return _members; }

 private:
  static inline std::vector<T*> _members;
  static inline std::vector<Seat*> _seats;
};

}  // namespace engine
