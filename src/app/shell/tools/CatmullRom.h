#pragma once

#include <span>
#include <vector>

#include "app/Engine.h"

namespace aurelith {

/// A uniform Catmull-Rom spline through the positions of objects.
class CatmullRom : public Component {
 public:
  std::vector<Ref<Object>> controlPointsList;
  bool isLooping = true;  ///< Whether the preview is closed.

  static constexpr auto Fields() {
    return std::tuple{Field{"controlPointsList", &CatmullRom::controlPointsList},
                      Field{"isLooping", &CatmullRom::isLooping}};
  }

  /// Runs from `p1` at 0 to `p2` at 1.
  static Vec3 GetCatmullRomPosition(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

  /// The closed curve through `points`: ten samples for each, and the first point again.
  static std::vector<Vec3> GetSplinePoints(std::span<const Vec3> points);

  /// Wraps an index that lies at most one before the list, or two past its last entry.
  template <class List>
  static int ClampListPos(int index, const List& list) {
    const int count = static_cast<int>(std::size(list));
    return count == 0 ? 0 : (index < 0 ? count - 1 : index > count ? 1 : index) % count;
  }

  /// Draws the preview as white lines below this object, in place of an earlier one.
  void DrawPreview();

  /// Adds the segment that starts at a control point to the preview.
  void DisplayCatmullRomSpline(int index);

 private:
  Ref<Object> _preview;
};

}  // namespace aurelith
