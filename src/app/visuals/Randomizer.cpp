/*
 * Counts a random wait down only while the app is at the Earth and the figure is inactive, then
 * shows it. Each showing, by timer or by key, draws a fresh wait.
 */
#include "app/visuals/Randomizer.h"

#include "app/shell/MainLogic.h"
#include "app/visuals/Rivivuvedo.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"

namespace aurelith {

namespace {

// Seconds.
constexpr float kShortestWait = 20;
constexpr float kLongestWait = 80;

}  // namespace

void Randomizer::ResetKihaTimer() { _kihaTimer = Random::Float(kShortestWait, kLongestWait); }

void Randomizer::OnUpdate() {
  if (MainLogic::AtEarth() && !_rivivuvedo->Owner().IsActive()) {
    _kihaTimer -= Time::Delta();
    if (_kihaTimer < 0) ShowFigure();
  }
  if (Input::KeyDown(Key::Z)) ShowFigure();
}

void Randomizer::ShowFigure() {
  _rivivuvedo->ShowKiha();
  ResetKihaTimer();
}

}  // namespace aurelith
