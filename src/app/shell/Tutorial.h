#pragma once

#include <string>

#include "app/Engine.h"

namespace engine {
class Button;
}

namespace aurelith {

/// One step of the voice tutorial. It must not move in memory once it has been set up.
class Tutorial {
 public:
  explicit Tutorial(std::string clip, float delay = 0, Ref<Button> trigger = {})
      : _baseTutorialClip(std::move(clip)), _delay(delay), _buttonTrigger(std::move(trigger)) {}

  std::string _baseTutorialClip;
  float _delay;                ///< Seconds from the press to the line.
  Ref<Button> _buttonTrigger;  ///< Optional.

  /// Arms the step, for as long as `owner` lives: the next press of its button speaks it.
  void SetupTutorial(const Component& owner);
  /// Speaks the line and disarms the step.
  void PlayTutorial();

 private:
  void Disarm();

  ListenerId _listener = ListenerId::None;
};

}  // namespace aurelith
