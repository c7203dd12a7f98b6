#pragma once

#include <vector>

#include "engine/core/Field.h"
#include "engine/core/Template.h"

namespace engine {
class BoxCollider;
}

namespace aurelith {

class Spriteling;

/// Makes a scene's swarm, at the top level, and takes it along when it goes.
class SpritelingManager final : public engine::Single<SpritelingManager> {
 public:
  engine::Template _originalSpriteling;
  int _totalSpritelings = 0;
  engine::Ref<engine::BoxCollider> _defaultSpritelingZone;

  static constexpr auto Fields() {
    using engine::Field;
    using T = SpritelingManager;
    return std::tuple{Field{"_originalSpriteling", &T::_originalSpriteling},
                      Field{"_totalSpritelings", &T::_totalSpritelings},
                      Field{"_defaultSpritelingZone", &T::_defaultSpritelingZone}};
  }

  /// See `Spriteling::StartCircling`; each creature draws a circle of its own.
  static void SetSpritelingCircle(engine::Object& target, bool bothDirections, float speedMin,
                                  float speedMax, float radiusMin, float radiusMax, float yMin,
                                  float yMax);
  /// Close circles around the main camera.
  static void DefaultState();

  /// Leaves the creatures' states as they are.
  static void SetSpritelingZone(engine::BoxCollider& box);
  static void DefaultSpritelingZone();

  /// Those that still exist, in the order they were made.
  std::vector<Spriteling*> Spritelings() const;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  std::vector<engine::Ref<engine::Object>> _spritelings;
};

}  // namespace aurelith
