#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Field.h"

namespace engine {

/// Makes an object with a collider act as a button. On a desktop the mouse presses it; on a
/// phone another component has to.
class ColliderButton final : public Component {
 public:
  Event<ColliderButton&> pressed;

  static constexpr auto Fields() { return std::tuple{Field{"pressed", &ColliderButton::pressed}}; }

  void Press() { pressed.Raise(*this); }

  /// Whether the only touch began in this frame, with this object as the nearest collider under it
  /// and none of the interface in the way.
  bool IsNewlyTouched() const;

 private:
  void OnUpdate() override;
};

}  // namespace engine
