#pragma once

#include "app/Engine.h"
#include "engine/render/Material.h"

namespace aurelith {

/// Sizes a star of radius 1 to suit the view: wide and faint around the globe, small and bright
/// without it. Each time it is shown it unfolds from a point.
class ZovezuvStar : public Component {
 public:
  float radiusAroundGlobe = 1;
  float radiusAlone = 1;
  float opacityAroundGlobe = 1;
  std::shared_ptr<Material> material;  ///< Of all its lines.

 private:
  void OnEnable() override { Owner().SetLocalScale(0); }
  void OnUpdate() override;
};

}  // namespace aurelith
