#pragma once

#include <vector>

namespace engine {

/// The standard curves, each from (0, 0) to (1, 1).
enum class Ease { Linear, In, Out, InOut, InStrong, OutStrong, InOutStrong };

/// Cubic Hermite segments through key frames. It stays level before the first and after the last.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float tangent = 0;  ///< Value per unit of time.
  };

  Curve(Ease ease = Ease::Linear);

  /// The keys may come in any order. Without any, the curve is 0 everywhere.
  explicit Curve(std::vector<Key> keys);

  float Evaluate(float time) const;

 private:
  std::vector<Key> _keys;
};

}  // namespace engine
