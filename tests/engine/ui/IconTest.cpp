/*
 * Rasterises icon paths and compares the summed coverage with the area that geometry gives, which
 * tests the path parser, the curves and the strokes together.
 */
#include <numeric>

#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/ui/paint/IconRaster.h"

namespace engine {
namespace {

constexpr int kPixelsPerUnit = 4;

Coverage Raster(const IconShape& shape) { return RasteriseIcon(shape, 24 * kPixelsPerUnit); }

TEST(Icons, CoverTheAreaOfTheirPaths) {
  // The second path has both squares wound the same way, so 100 - 25 = 75 requires the even-odd
  // rule. In "0110" the two arc flags are run together with the number 10. Strokes have round
  // ends: 16 x 2 plus a circle of radius 1. A bad command keeps what came before it, and a path
  // without a command draws nothing.
  const struct {
    IconShape shape;
    float area;
  } cases[] = {
      {{"M2 2H12V12H2Z", 0, true}, 100},
      {{"m2,2 10,0 0,10-10,0z M4 4h5v5h-5z", 0, true}, 75},
      {{"M2 12A10 10 0 1 0 22 12A10 10 0 1 0 2 12", 0, true}, 100 * kPi},
      {{"M12 12V2a10 10 0 0110 10z", 0, true}, 25 * kPi},
      {{"M12 12V2a10 10 0 1 0 10 10z", 0, true}, 75 * kPi},
      {{"M2 20Q12 0 22 20Z", 0, true}, 400.0f / 3},
      {{"M2 20C2 0 22 0 22 20Z", 0, true}, 240},
      {{"M4 12H20", 2}, 32 + kPi},
      {{"M12 12h0", 4}, 4 * kPi},
      {{"M4 12H20L7 oops", 2}, 32 + kPi},
      {{"12 12", 2}, 0},
  };
  for (const auto& [shape, area] : cases) {
    const Coverage coverage = Raster(shape);
    const float pixels =
        std::accumulate(coverage.values.begin(), coverage.values.end(), 0.0f) / 255;
    // Sixteen pixels make one square unit. For area 0 the tolerance is 0 too, so not a single
    // pixel may be touched.
    EXPECT_NEAR(pixels / (kPixelsPerUnit * kPixelsPerUnit), area, area * 0.02f) << shape.path;
  }
}

}  // namespace
}  // namespace engine
