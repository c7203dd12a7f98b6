#pragma once

#include "app/Engine.h"
#include "app/pyramids/PyramidData.h"

namespace aurelith {

/// The colours that the locations' colour numbers stand for.
class LevelPalette : public Single<LevelPalette> {
 public:
  Color _Ruby;
  Color _Amethyst;
  Color _Turquoise;
  Color _Luminescence;
  Color _Emerald;
  Color _Master;

  /// White for a number that has no colour.
  static Color GetColorFromInt(int level) {
    const LevelPalette& palette = Instance();
    switch (level) {
      case 1: return palette._Ruby;
      case 2: return palette._Turquoise;
      case 3: return palette._Amethyst;
      case 4: return palette._Luminescence;
      case 5: return palette._Emerald;
      case PyramidData::kMasterLevel: return palette._Master;
      default: return kWhite;
    }
  }
};

}  // namespace aurelith
