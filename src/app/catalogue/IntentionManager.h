#pragma once

#include <string>

#include "app/Engine.h"

namespace engine {
class InputField;
}

namespace aurelith {

class UITransitionHelper;

using IntentionSetCallback = Event<>;

/// Asks for an intention before something starts, and shows it in a box while that runs. It sits on
/// the box's object.
class IntentionManager : public Single<IntentionManager> {
 public:
  enum class IntentionType { FREQUENCY = 0, LIGHT_PACKET = 1, AQUA_PLASMA_PYRAMIDS = 2 };

  Ref<InputField> _intentionInputField;
  // The names of voice lines.
  std::string _pleaseSetIntention;
  std::string _pleaseSetIntention_frequency;
  std::string _pleaseSetIntention_lightPacket;
  std::string _thankYouForSettingIntention;  ///< Not played.
  Ref<UITransitionHelper> uITransitionHelper;
  float inYNormal = 10;     ///< The box's height on the screen while the media player is closed.
  float inYFrequency = 95;  ///< And while it is open.

  /// Shows the prompt. `callback` replaces the action of an earlier prompt and runs once, when the
  /// button is pressed, whether or not anything was typed. It may ask for another intention.
  static void SetAnIntention(IntentionType intentionType, Action callback);
  static void SetAnIntention(IntentionType intentionType);
  /// The action of the prompt's button.
  static void IntentionSetCallback();

  static void ShowIntention();
  /// True from when an intention that is not empty was accepted until its box has slid out.
  static bool IsIntentionSet() { return Instance()._intentionSet; }
  static bool HasIntention() { return Instance().Owner().IsActive(); }

  /// Lifts the box above an open media player; dismisses it when that is closed.
  static void UpdateIntentionPosition();
  /// Only when the last prompt was of that type.
  static void HideAndClearIntention(IntentionType intentionType);
  static void HideAndClearIntentionRegardlessOfType();
  static void ClearIntention();

 private:
  void OnCreate() override { ClearIntention(); }

  void ChooseInPosition();
  void SlideOutAndClear();

  bool _intentionSet = false;
  IntentionType _intentionType = IntentionType::FREQUENCY;
  aurelith::IntentionSetCallback intentionSetCallback;
};

}  // namespace aurelith
