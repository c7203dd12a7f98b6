#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "engine/core/Service.h"
#include "engine/render/Sky.h"

namespace engine {

struct QualityLevel {
  std::string_view name;
  /// The share of the screen's width and height at which the scene is drawn. The interface is
  /// always sharp.
  float renderScale;
  /// The most sprites that a layer draws.
  std::size_t spriteBudget;
};

/// The settings of the picture that belong to no object. They need no graphics device.
class Graphics : public Service<Graphics> {
 public:
  static constexpr std::array<QualityLevel, 3> kQualityLevels{
      {{"Low", 0.5f, 2000}, {"Medium", 0.75f, 6000}, {"High", 1, 20000}}};

  static int QualityLevelCount() { return kQualityLevels.size(); }
  /// The highest at first.
  static int QualityLevelIndex() { return Current()._quality; }
  static const QualityLevel& Quality() { return kQualityLevels.at(QualityLevelIndex()); }
  /// An index beyond the list means its nearer end.
  static void SetQualityLevel(int index) {
    Current()._quality = std::clamp(index, 0, QualityLevelCount() - 1);
  }

 private:
  friend struct Sky;

  int _quality = QualityLevelCount() - 1;
  std::shared_ptr<const Sky> _sky = std::make_shared<Sky>();
};

}  // namespace engine
