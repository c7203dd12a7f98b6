#pragma once

#include "app/Engine.h"

namespace aurelith {

class Rivivuvedo;

/// Sends the circling figure on its way after 20 to 80 seconds at the Earth without it, or at once
/// on the developer's key Z. It must not sit on the figure, which is hidden meanwhile.
class Randomizer : public Component {
 public:
  Ref<Rivivuvedo> _rivivuvedo;

  static constexpr auto Fields() {
    return std::tuple{Field{"_rivivuvedo", &Randomizer::_rivivuvedo}};
  }

  void ResetKihaTimer();

 private:
  void OnCreate() override { ResetKihaTimer(); }
  void OnUpdate() override;
  void ShowFigure();

  float _kihaTimer = 0;
};

}  // namespace aurelith
