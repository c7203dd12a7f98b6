/*
 * Keeps a ribbon of points behind an object. Each late update records where the object is, drops
 * old footprints and rebuilds the points, newest first, for `Draw` and `Bounds` to read. Disabling
 * empties both lists, so a later ribbon starts afresh.
 */
#include "engine/render/Trail.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Batcher.h"

namespace engine {
namespace {

/// Footprints in a whole trail: few for a short one, and never so many that a long one is costly.
constexpr double kFootprintsPerSecond = 30;
constexpr double kMostFootprints = 160;

}  // namespace

Sphere Trail::Bounds() const {
  Sphere bounds = _points.empty() ? Sphere{Owner().Position()} : Sphere::Around(_points);
  bounds.radius += width;
  return bounds;
}

void Trail::Draw(Batcher& batcher) const {
  if (_points.size() < 2) return;
  batcher.AddLine({.points = _points,
                   .startColor = color,
                   .endColor = endColor.value_or(color).WithAlpha(0),
                   .startWidth = width,
                   .endWidth = endWidth},
                  MaterialOrDefault());
}

void Trail::OnDisable() {
  Renderer::OnDisable();
  _way.clear();
  _points.clear();
}

void Trail::OnLateUpdate() {
  const Footprint here{Owner().Position(), Time::Now()};
  // With `time` 1 the gap is 1/30 s; with 16 it is 16/160 = 0.1 s.
  const double interval = glm::max(1 / kFootprintsPerSecond, time / kMostFootprints);
  if (_way.empty() || here.time - _way.back().time >= interval) _way.push_back(here);

  // One footprint older than this stays, as the tail is interpolated from it.
  const double oldest = here.time - time;
  while (_way.size() > 1 && _way[1].time <= oldest) _way.erase(_way.begin());

  _points = {here.position};
  for (std::size_t i = _way.size(); i-- > 0;) {
    Vec3 point = _way[i].position;
    // The tail glides from footprint to footprint instead of jumping.
    if (_way[i].time < oldest) {
      const Footprint& next = i + 1 < _way.size() ? _way[i + 1] : here;
      // With `oldest` 9.0 between footprints at 8.98 and 9.02, the share is 0.5.
      const double share = (oldest - _way[i].time) / (next.time - _way[i].time);
      point = Lerp(point, next.position, Clamp01(static_cast<float>(share)));
    }
    // An object at rest adds no points, so `Draw` finds fewer than two.
    if (point != _points.back()) _points.push_back(point);
  }
}

}  // namespace engine
