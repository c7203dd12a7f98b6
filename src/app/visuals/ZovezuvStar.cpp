#include "app/visuals/ZovezuvStar.h"

#include <cmath>

#include "app/shell/MainLogic.h"

namespace aurelith {
namespace {

/// Seconds in which about two thirds of a change are done.
constexpr float kUnfoldTime = 1.1f;

}  // namespace

void ZovezuvStar::OnUpdate() {
  const float goal = MainLogic::IsEarthActive() ? radiusAroundGlobe : radiusAlone;
  const float radius = Lerp(goal, Owner().LocalScale().x, std::exp(-Time::Delta() / kUnfoldTime));
  Owner().SetLocalScale(radius);
  material->color.a =
      Lerp(1.0f, opacityAroundGlobe, glm::smoothstep(radiusAlone, radiusAroundGlobe, radius));
}

}  // namespace aurelith
