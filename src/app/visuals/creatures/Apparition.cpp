/*
 * Sets the material's alpha each frame to the product of a timed presence and a fade by camera
 * distance.
 */
#include "app/visuals/creatures/Apparition.h"

#include "app/shell/MainLogic.h"
#include "app/visuals/MainCamera.h"

namespace aurelith {
namespace {

constexpr float kFadeTime = 2;

}  // namespace

void Apparition::OnEnable() { material->color.a = _age = _presence = 0; }

void Apparition::OnLateUpdate() {
  _age += Time::Delta();
  // Leaving starts kFadeTime early: with a `stay` of 10 the fade runs from second 8 to 10.
  const bool leaving = _age > stay - kFadeTime || (needsGlobe && !MainLogic::IsEarthActive());
  _presence = Clamp01(_presence + (leaving ? -Time::Delta() : Time::Delta()) / kFadeTime);

  const float distance = glm::distance(Owner().Position(), MainCameraObject().Position());
  material->color.a =
      _presence * glm::smoothstep(vanishingDistance, 2 * vanishingDistance, distance);
}

}  // namespace aurelith
