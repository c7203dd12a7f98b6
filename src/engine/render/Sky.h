#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Field.h"

namespace engine {

/// The recipe of a sky: nebulae in three colours over empty space, and stars. All skies colour the
/// same baked clouds, so a new or changed one costs nothing.
struct Sky {
  /// Where there is no nebula.
  Color space = Color::Hex(0x04050e);
  /// Two families of clouds and their bright cores, all of which show at about half strength.
  Color nebula = Color::Hex(0x14407e);
  Color secondNebula = Color::Hex(0x3a1f72);
  Color highlight = Color::Hex(0x2a8c9c);
  /// Chooses which clouds and stars stand where.
  int seed = 0;
  /// The share of the stars that show, 0 to 1.
  float stars = 0.6f;
  float starBrightness = 1;

  /// What stands behind the world: the default recipe until another is set.
  static std::shared_ptr<const Sky> Current();
  /// Null returns to the default. Lasts as long as the running application.
  static void SetCurrent(std::shared_ptr<const Sky> sky);

  static constexpr auto Fields() {
    return std::tuple{Field{"space", &Sky::space},
                      Field{"nebula", &Sky::nebula},
                      Field{"secondNebula", &Sky::secondNebula},
                      Field{"highlight", &Sky::highlight},
                      Field{"seed", &Sky::seed},
                      Field{"stars", &Sky::stars},
                      Field{"starBrightness", &Sky::starBrightness}};
  }
};

}  // namespace engine
