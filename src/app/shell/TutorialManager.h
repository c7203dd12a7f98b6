#pragma once

#include <vector>

#include "app/shell/Tutorial.h"

namespace aurelith {

using TutorialTrigger = Event<>;

/// Explains the interface by speaking: each step has its say the first time that its button is
/// pressed after the tutorial was started.
class TutorialManager : public Single<TutorialManager> {
 public:
  static constexpr const char* ASK_TO_SHOW_INTRO = "askToShowIntro";

  /// At least one. The first is spoken when the tutorial starts.
  std::vector<Tutorial> _introTutorials;

  static void StartBaseTutorial();
  static void AdvanceBaseTutorial() { ++Instance()._baseTutorialPhase; }
  static void IsThisFirstTime();

  // The answers to the tutorial question.
  static void Yes() { StartBaseTutorial(); }
  static void No() {}
  static void Never();

 private:
  int _baseTutorialPhase = 0;
};

}  // namespace aurelith
