#pragma once

#include "engine/core/Component.h"
#include "engine/core/Roster.h"

namespace engine {

/// Base of a component that is on `Roster<T>` while it is live.
template <class T>
class Listed : public Component {
 public:
  /// One that is live, or null.
  static T* AnyLive() { return Roster<T>::All().empty() ? nullptr : Roster<T>::All().front(); }

 protected:
  void OnEnable() override { _seat.Take(static_cast<T&>(*this)); }
  void OnDisable() override { _seat.Leave(); }

 private:
  typename Roster<T>::Seat _seat;
};

}  // namespace engine
