#pragma once

#include <array>
#include <vector>

#include "app/Engine.h"

namespace aurelith {

class TesseractLineLoop;

/// A four-dimensional cube that tumbles in five planes, drawn as eight loops of four edges. The
/// loops are made from the template at `kLoopTemplate`.
class Tesseract final : public Component {
 public:
  static constexpr char kLoopTemplate[] = "TesseractLineLoop";
  static constexpr int kCornerCount = 16;

  /// The eye's place along w. It has to exceed 2 × |`scaleW`| to stay outside the cube.
  float projectionDistance = 3;
  float scale = 50;

  /// Radians.
  float angleXY = 0, angleXZ = 0, angleYZ = 0, angleZW = 0, angleYW = 0;
  /// Radians per second.
  float angleIncXY = 0, angleIncXZ = 0, angleIncYZ = 0, angleIncZW = 0, angleIncYW = 0;
  /// Applied after the rotations.
  float scaleX = 1, scaleY = 1, scaleZ = 1, scaleW = 1;

  std::array<Vec4, kCornerCount> points;
  /// In the order of `points`; empty until the first frame.
  std::vector<Vec3> projectedPoints;
  std::vector<Ref<TesseractLineLoop>> tesseractLineLoops;

  static constexpr auto Fields() {
    using T = Tesseract;
    return std::tuple{Field{"projectionDistance", &T::projectionDistance},
                      Field{"scale", &T::scale},
                      Field{"angleXY", &T::angleXY},
                      Field{"angleXZ", &T::angleXZ},
                      Field{"angleYZ", &T::angleYZ},
                      Field{"angleZW", &T::angleZW},
                      Field{"angleYW", &T::angleYW},
                      Field{"angleIncXY", &T::angleIncXY},
                      Field{"angleIncXZ", &T::angleIncXZ},
                      Field{"angleIncYZ", &T::angleIncYZ},
                      Field{"angleIncZW", &T::angleIncZW},
                      Field{"angleIncYW", &T::angleIncYW},
                      Field{"scaleX", &T::scaleX},
                      Field{"scaleY", &T::scaleY},
                      Field{"scaleZ", &T::scaleZ},
                      Field{"scaleW", &T::scaleW}};
  }

  void GeneratePoints();
  std::vector<Vec3> Project() const;

  /// Projects the corners anew without advancing the angles.
  void UpdateTesseract() { projectedPoints = Project(); }

 private:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace aurelith
