#pragma once

#include <vector>

#include "app/Engine.h"

namespace engine {
class BoxCollider;
}

namespace aurelith {

class Spriteling;

/// Makes a scene's swarm, at the top level, and takes it along when it goes.
class SpritelingManager final : public Single<SpritelingManager> {
 public:
  Template _originalSpriteling;
  int _totalSpritelings = 0;
  Ref<BoxCollider> _defaultSpritelingZone;

  static constexpr auto Fields() {
    using T = SpritelingManager;
    return std::tuple{Field{"_originalSpriteling", &T::_originalSpriteling},
                      Field{"_totalSpritelings", &T::_totalSpritelings},
                      Field{"_defaultSpritelingZone", &T::_defaultSpritelingZone}};
  }

  /// See `Spriteling::StartCircling`; each creature draws a circle of its own.
  static void SetSpritelingCircle(Object& target, bool bothDirections, float speedMin,
                                  float speedMax, float radiusMin, float radiusMax, float yMin,
                                  float yMax);
  /// Close circles around the main camera.
  static void DefaultState();

  /// Leaves the creatures' states as they are.
  static void SetSpritelingZone(BoxCollider& box);
  static void DefaultSpritelingZone();

  /// Those that still exist, in the order they were made.
  std::vector<Spriteling*> Spritelings() const;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  std::vector<Ref<Object>> _spritelings;
};

}  // namespace aurelith
