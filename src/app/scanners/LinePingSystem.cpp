/*
 * Sends a ping along the points in an endless loop, drawn as a trail or shown by a moving marker.
 * Adding a point or enabling the object starts the loop once two points exist. For each leg the
 * loop samples a path and waits until the movement along it is done. It looks the points up afresh
 * each time, so those added meanwhile join the round.
 */
#include "app/scanners/LinePingSystem.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Random.h"

namespace aurelith {

void LinePingSystem::OnCreate() {
  if (_renderMode == RenderMode::Point && lineRenderer) lineRenderer->Owner().Hide();
  if (_renderMode == RenderMode::Line && pointRenderer) pointRenderer->Hide();
  // Added directly and not through `AddPoint`, which would start the loop before the object is
  // enabled.
  for (const auto& object : _transformsToTurnIntoPoints) _pingPoints.push_back(object->Position());
}

void LinePingSystem::AddPoint(Vec3 point) {
  _pingPoints.push_back(point);
  StartWhenReady();
}

void LinePingSystem::TurnTransformsIntoPoints() {
  for (const auto& object : _transformsToTurnIntoPoints) AddPoint(object->Position());
}

void LinePingSystem::TestAddRandomPoint() {
  AddPoint(Owner().Position() + Random::InsideUnitSphere() * _testDist);
}

void LinePingSystem::TestAddRandomPointOnSphere() {
  AddPoint(Owner().Position() + Random::OnUnitSphere() * _testDist);
}

void LinePingSystem::StartWhenReady() {
  // Mode and curvature are handed over here, so a later change waits for the next start.
  if (_pingPoints.size() >= 2 && !_loop.IsRunning())
    _loop = StartRoutine(cLoop(_renderMode, curved));
}

Routine LinePingSystem::cLoop(RenderMode mode, bool alongArcs) {
  for (_currentIndex = 0;;) {
    // On an empty list `at` throws before the remainder below can divide by 0.
    const Vec3 from = _pingPoints.at(_currentIndex);
    const Vec3 to = _pingPoints[(_currentIndex + 1) % _pingPoints.size()];
    const PingPoint path =
        alongArcs ? PingPoint(from, to, centerV3, radDistance) : PingPoint(from, to, segDistance);
    if (mode == RenderMode::Line) {
      co_await cMoveLineAlongPingPoint(path);
    } else {
      co_await cMoveTransformAlongPingPoint(path);
    }
    // Three points give the legs 0 to 1, 1 to 2 and 2 to 0.
    _currentIndex = (_currentIndex + 1) % _pingPoints.size();
    co_await Seconds{_pauseTime};
  }
}

Routine LinePingSystem::cMoveLineAlongPingPoint(PingPoint path) {
  const std::int64_t count = std::ssize(path.points);
  // With a step of 0 the tail would never reach the end.
  const int step = std::max(_speed, 1);
  for (std::int64_t head = 0, tail = -std::int64_t{_length}; tail < count;) {
    head += step;
    tail += step;
    const std::int64_t first = std::max<std::int64_t>(tail, 0);
    const std::int64_t end = std::min(head, count);
    std::vector<Vec3> trail;
    // A line needs two samples. With 5 samples, length 2 and step 1, the second frame shows
    // samples 0 and 1, the fifth 3 and 4, and the last pass leaves the line empty.
    if (end - first >= 2) trail.assign(path.points.begin() + first, path.points.begin() + end);
    lineRenderer->positions = std::move(trail);
    co_await NextFrame{};
  }
}

Routine LinePingSystem::cMoveTransformAlongPingPoint(PingPoint path) {
  if (path.points.empty()) co_return;
  Vec3 position = path.points.front();
  for (auto target = path.points.begin() + 1; target != path.points.end();) {
    // What is left of the frame's distance carries over to the next sample. With samples 0.1
    // apart, 0.25 passes two and stops 0.05 beyond.
    for (float budget = Time::Delta() * _speedf; budget > 0 && target != path.points.end();) {
      const float distance = glm::distance(position, *target);
      position = budget < distance ? MoveTowards(position, *target, budget) : *target++;
      budget -= distance;
    }
    pointRenderer->SetPosition(position);
    co_await NextFrame{};
  }
}

}  // namespace aurelith
