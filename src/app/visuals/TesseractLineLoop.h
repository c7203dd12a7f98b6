#pragma once

#include <array>

#include "app/Engine.h"

namespace engine {
class LineRenderer;
}

namespace aurelith {

class Tesseract;
class TesseractLineFizzle;

/// Draws four of a tesseract's projected corners, as they are, and goes when the tesseract does.
class TesseractLineLoop final : public Component {
 public:
  using Indices = std::array<int, 4>;

  Ref<LineRenderer> lr;
  int numPoints = 4;

  static constexpr auto Fields() {
    return std::tuple{Field{"lr", &TesseractLineLoop::lr},
                      Field{"numPoints", &TesseractLineLoop::numPoints}};
  }

  void UpdatePoints(Tesseract& owner, int i0, int i1, int i2, int i3);
  void UpdatePoints(Tesseract& owner, const Indices& indices);

  /// Sets the line's point count.
  void Init(int n);

  /// Fits a spark effect to the edge between two places in the world.
  static void SetLineFizzle(Vec3 p1, Vec3 p2, TesseractLineFizzle& fizzle);

 private:
  void OnCreate() override { Init(numPoints); }
  // Late, so that it shows this frame's corners whichever of the two was made first.
  void OnLateUpdate() override;

  Ref<Tesseract> tesseract;
  Indices TesseractPointIndices{};
};

}  // namespace aurelith
