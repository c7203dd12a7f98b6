#include "app/visuals/creatures/Soaring.h"

#include <cmath>

#include "app/globe/CameraControl.h"
#include "app/visuals/MainCamera.h"
#include "app/visuals/Rivivuvedo.h"

namespace aurelith {
namespace {

// Degrees round her circle from the point that lies straight behind the globe.
constexpr float kClimbStart = 3;
constexpr float kClimbEnd = 20;
constexpr float kLingerEnd = 38;
constexpr float kHurryStart = 65;

// Camera distances. She leaves only while the camera is near, so from afar she need not come down.
constexpr float kNear = 250;
constexpr float kFar = 300;

Vec3 Bearing(Vec3 position) { return Normalized({position.x, 0, position.z}); }

}  // namespace

void Soaring::OnUpdate() {
  const float alignment =
      -glm::dot(Bearing(figure->Owner().Position()), Bearing(MainCameraObject().Position()));
  const float aside = glm::degrees(std::acos(glm::clamp(alignment, -1.0f, 1.0f)));
  const float climbed = std::max(glm::smoothstep(kClimbStart, kClimbEnd, aside),
                                 glm::smoothstep(kNear, kFar, CameraControl::GetDistance()));
  Owner().SetLocalPosition(kUp * Lerp(hiddenAltitude, altitude, climbed));

  const float radius = glm::length(figure->Owner().Position());
  const float lingering = std::abs(figure->_speed) / (glm::radians(crossingSpeed) * radius);
  figure->_speedMod = Lerp(lingering, 1.0f, glm::smoothstep(kLingerEnd, kHurryStart, aside));
}

}  // namespace aurelith
