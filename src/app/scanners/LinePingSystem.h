#pragma once

#include <vector>

#include "app/Engine.h"
#include "app/scanners/PingPoint.h"
#include "engine/render/LineRenderer.h"

namespace aurelith {

/// Sends a ping from each of its points to the next, round and round. It starts as soon as it has
/// two points, and again from the first when its object comes back from being hidden.
class LinePingSystem : public Single<LinePingSystem> {
 public:
  enum class RenderMode { Line, Point };

  /// Their positions at creation are added to `_pingPoints`.
  std::vector<Ref<Object>> _transformsToTurnIntoPoints;
  std::vector<Vec3> _pingPoints;  ///< In the world.
  float _speedf = 1;              ///< Units per second of the marker.
  int _speed = 1;                 ///< Samples per frame of the trail; at least 1.
  int _length = 10;               ///< Samples in the trail.
  RenderMode _renderMode = RenderMode::Line;
  Ref<LineRenderer> lineRenderer;  ///< The trail. Only the mode's own renderer is needed.
  Ref<Object> pointRenderer;       ///< The marker.
  float segDistance = PingPoint::kDefaultStep;  ///< Between the samples of a straight path.
  float radDistance = PingPoint::kDefaultStep;  ///< Radians between those of a curved one.
  float _testDist = 1;                          ///< The radius of the test points.
  Vec3 centerV3;                                ///< Shifts curved paths.
  bool curved = false;
  float _pauseTime = 0;  ///< Seconds after each ping.

  static constexpr auto Fields() {
    return std::tuple{
        Field{"_transformsToTurnIntoPoints", &LinePingSystem::_transformsToTurnIntoPoints},
        Field{"_pingPoints", &LinePingSystem::_pingPoints},
        Field{"_speedf", &LinePingSystem::_speedf},
        Field{"_speed", &LinePingSystem::_speed},
        Field{"_length", &LinePingSystem::_length},
        Field{"_renderMode", &LinePingSystem::_renderMode},
        Field{"lineRenderer", &LinePingSystem::lineRenderer},
        Field{"pointRenderer", &LinePingSystem::pointRenderer},
        Field{"segDistance", &LinePingSystem::segDistance},
        Field{"radDistance", &LinePingSystem::radDistance},
        Field{"_testDist", &LinePingSystem::_testDist},
        Field{"centerV3", &LinePingSystem::centerV3},
        Field{"curved", &LinePingSystem::curved},
        Field{"_pauseTime", &LinePingSystem::_pauseTime}};
  }

  void AddPoint(Vec3 point);
  void TurnTransformsIntoPoints();
  void TestAddRandomPoint();
  void TestAddRandomPointOnSphere();

  /// Endless loops, whatever `_renderMode` and `curved` say. They need a point.
  Routine StartMovingLineStraight() { return cLoop(RenderMode::Line, false); }
  Routine StartMovingLineCurved() { return cLoop(RenderMode::Line, true); }
  Routine StartMovingTransformStraight() { return cLoop(RenderMode::Point, false); }

  Routine cMoveLineAlongPingPoint(PingPoint path);
  Routine cMoveTransformAlongPingPoint(PingPoint path);

 private:
  void OnCreate() override;
  void OnEnable() override { StartWhenReady(); }

  void StartWhenReady();
  Routine cLoop(RenderMode mode, bool alongArcs);

  std::size_t _currentIndex = 0;  ///< The point that the present ping starts from.
  RoutineHandle _loop;
};

}  // namespace aurelith
