/*
 * Sorts the stops once, then blends the two around the asked time and holds the end colours
 * outside them.
 */
#include "engine/tween/Gradient.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

Gradient::Gradient(std::vector<Stop> stops) : _stops(std::move(stops)) {
  std::stable_sort(_stops.begin(), _stops.end(),
                   [](const Stop& a, const Stop& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
  if (_stops.empty()) return kWhite;
  if (time < _stops.front().time) return _stops.front().color;
  for (std::size_t i = 1; i < _stops.size(); ++i) {
    const Stop& from = _stops[i - 1];
    const Stop& to = _stops[i];
    // `from.time` is at or before `time` here, by the check above or the previous round, so stops
    // that share a time never cause a division by 0.
    if (time < to.time)
      return Lerp(from.color, to.color, (time - from.time) / (to.time - from.time));
  }
  return _stops.back().color;
}

}  // namespace engine
