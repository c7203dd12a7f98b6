#pragma once

#include <limits>

#include "app/Engine.h"
#include "engine/render/Material.h"

namespace aurelith {

/// Lets a creature of light come and go softly. It fades in when it is shown, and fades away as it
/// nears the camera.
class Apparition : public Component {
 public:
  /// What all the creature's parts are drawn in. Its alpha is set here.
  std::shared_ptr<Material> material;
  /// From the camera: it is gone at this distance, and whole at twice as much.
  float vanishingDistance = 1;
  /// It has faded out so many seconds after it was shown.
  float stay = std::numeric_limits<float>::infinity();
  /// Whether it fades out while the globe is not shown.
  bool needsGlobe = false;

 private:
  void OnEnable() override;
  void OnLateUpdate() override;

  float _age = 0;
  float _presence = 0;
};

}  // namespace aurelith
