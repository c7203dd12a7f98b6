#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Field.h"
#include "engine/core/Math.h"

namespace engine {

class LineRenderer;

/// Lays waves on the first line of its object, about the points that the line had at creation.
class LineWaves final : public Component {
 public:
  struct Wave {
    float crests = 1;   ///< Along the whole line; a closed one needs a whole number.
    float outward = 0;  ///< Its height away from the object's z axis.
    float lift = 0;     ///< Its height along that axis.
    float period = 0;   ///< Seconds in which it swings there and back; 0 keeps its full height.
    float phase = 0;    ///< The share of a period by which it is ahead.
    float travel = 0;   ///< Seconds in which a crest takes the next one's place; 0 stands.

    static constexpr auto Fields() {
      return std::tuple{Field{"crests", &Wave::crests}, Field{"outward", &Wave::outward},
                        Field{"lift", &Wave::lift},     Field{"period", &Wave::period},
                        Field{"phase", &Wave::phase},   Field{"travel", &Wave::travel}};
    }
  };

  /// They add up.
  std::vector<Wave> waves;

  static constexpr auto Fields() { return std::tuple{Field{"waves", &LineWaves::waves}}; }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void Lay(const Wave& wave) const;

  Ref<LineRenderer> _line;
  std::vector<Vec3> _rest;
  double _time = 0;
};

}  // namespace engine
