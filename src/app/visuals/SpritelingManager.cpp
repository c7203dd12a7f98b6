/*
 * Creates the swarm once and passes orders on to it. The static methods go through the single
 * instance and loop over the creatures that still exist, so an order reaches only those alive at
 * that moment. The manager holds references to the creatures and destroys the remaining ones when
 * it goes.
 */
#include "app/visuals/SpritelingManager.h"

#include <algorithm>

#include "app/visuals/Spriteling.h"
#include "engine/core/Range.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

namespace aurelith {
namespace {

constexpr int kLargestSwarm = 200;

constexpr Range kDefaultSpeed{0.3f, 1};
constexpr Range kDefaultRadius{0.444f, 0.777f};
constexpr Range kDefaultHeight{-0.25f, 0.25f};

}  // namespace

void SpritelingManager::SetSpritelingCircle(Object& target, bool bothDirections, float speedMin,
                                            float speedMax, float radiusMin, float radiusMax,
                                            float yMin, float yMax) {
  for (Spriteling* spriteling : Instance().Spritelings()) {
    spriteling->StartCircling(target, bothDirections, speedMin, speedMax, radiusMin, radiusMax,
                              yMin, yMax);
  }
}

void SpritelingManager::DefaultState() {
  const Camera* camera = Camera::Main();
  // Without a main camera there is nothing to circle, so the creatures keep their present state.
  if (!camera) return;
  SetSpritelingCircle(camera->Owner(), true, kDefaultSpeed.min, kDefaultSpeed.max,
                      kDefaultRadius.min, kDefaultRadius.max, kDefaultHeight.min,
                      kDefaultHeight.max);
}

void SpritelingManager::SetSpritelingZone(BoxCollider& box) {
  // Only a creature in the `RoamingBox` state uses the zone, and it does so at its next aim, not
  // in the middle of a wait.
  for (Spriteling* spriteling : Instance().Spritelings()) spriteling->_moveZone = box;
}

void SpritelingManager::DefaultSpritelingZone() {
  SetSpritelingZone(*Instance()._defaultSpritelingZone);
}

std::vector<Spriteling*> SpritelingManager::Spritelings() const {
  std::vector<Spriteling*> alive;
  for (const Ref<Object>& creature : _spritelings) {
    // A creature destroyed elsewhere leaves an empty reference in the list, which is skipped here.
    if (creature) alive.push_back(&creature->Need<Spriteling>());
  }
  return alive;
}

void SpritelingManager::OnCreate() {
  if (_totalSpritelings > kLargestSwarm) {
    Log::Warning("\"{}\": a swarm is limited to {} creatures", Owner().Name(), kLargestSwarm);
  }
  // A total of 300 makes 200 creatures; zero or a negative total makes none.
  for (int i = 0; i < std::min(_totalSpritelings, kLargestSwarm); ++i) {
    _spritelings.emplace_back(_originalSpriteling.Instantiate());
  }
}

void SpritelingManager::OnDestroy() {
  for (const Ref<Object>& creature : _spritelings) {
    if (creature) creature->Destroy();
  }
}

}  // namespace aurelith
