#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "platform/InputEvent.h"
#include "support/Dice.h"
#include "support/Rig.h"

namespace engine {
class Object;
}

namespace test {

/// Uses the app at random: touches with one and two fingers, the wheel, keys, typing, pauses,
/// resizes and restarts, in frames of any length. Most taps aim at a control, the less often tried
/// the likelier. The same seed does the same things.
class Monkey {
 public:
  Monkey(Rig& rig, std::uint32_t seed) : _rig(rig), _dice(seed) {}

  /// Runs at least that many frames and returns their number. It ends with no finger down.
  int Play(int frames);

  /// What it has done last, one line each, for the message of a failure.
  std::string RecentMoves() const;

 private:
  using Kind = platform::TouchEvent::Kind;

  void Move();
  void TapControl();
  void TapInSpace();
  void TapAnywhere();
  void Drag();
  void UseTwoFingers();
  void TurnWheel();
  void PressKeys();
  void PressBack();
  void Type();
  void Wait();
  void Pause();
  void Resize();
  void Restart();
  void Look();

  void Tap(engine::Vec2 pixel, const std::string& what);
  void Touch(Kind kind, engine::Vec2 pixel, int finger = 0);
  void Release(engine::Vec2 pixel, int finger = 0);
  /// Now and then something else happens while a finger is down.
  void Interrupt();
  void WaitFor(int frames);
  void Frames(int count);
  void Frame(float seconds);
  void Note(const std::string& move);

  int Below(std::size_t limit) { return static_cast<int>(_dice.Below(limit)); }
  bool OneIn(int chances) { return Below(chances) == 0; }
  engine::Vec2 AnyPixel();
  auto AnyOf(const auto& choices) { return choices[Below(std::size(choices))]; }

  Rig& _rig;
  Dice _dice;
  int _frames = 0;
  engine::Ref<engine::Object> _earth;
  std::map<std::string, int> _timesTapped;
  std::vector<std::string> _moves;
};

}  // namespace test
