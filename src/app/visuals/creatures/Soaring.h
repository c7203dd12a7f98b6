#pragma once

#include "app/Engine.h"

namespace aurelith {

class Rivivuvedo;

/// Shows the circling figure at her best: lifts her above her circle, which itself runs behind the
/// globe, and lets her linger while she crosses the picture. Where she enters and leaves, it brings
/// her down behind the globe. It sits on a child of the figure's object.
class Soaring : public Component {
 public:
  Ref<Rivivuvedo> figure;
  float altitude = 0;
  float hiddenAltitude = 0;  ///< Where the globe covers her.
  float crossingSpeed = 1;   ///< Degrees of her circle per second, while she is in the picture.

 private:
  void OnUpdate() override;
};

}  // namespace aurelith
