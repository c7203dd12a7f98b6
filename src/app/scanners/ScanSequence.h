#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "app/Engine.h"
#include "app/scanners/Recommendation.h"
#include "engine/tween/Tweens.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace aurelith {

/// What the full-screen scanner and the location scanner share: the states of a scan, its entrance
/// and exit, and the shuffling list of recommended frequencies.
class ScanSequence : public Component {
 public:
  enum class ScannerState { ANIMATING_IN, PULSING, ANIMATING_OUT, OUT, IN };

  Ref<Image> _bgSemiTrans;
  Color _bgColorIn;
  Color _bgColorOut;
  Ref<Text> _title;
  Ref<Text> _weRecommendFrequencies;
  Ref<Button> _proceedButton;
  Color _whiteNoAlpha = kWhite.WithAlpha(0);
  Color _whiteFullAlpha = kWhite;

  ScannerState State() const { return _currentState; }
  std::string_view StateName() const;

  /// Proceeds, unless the scan is on its way out or over. Neither uses its delay.
  void AnimateOut(float delay);
  virtual void AnimateOutFinal(float delay) = 0;

  /// The end of the entrance's fade, and of the exit's.
  virtual void ScannerIn() = 0;
  virtual void ScannerOut() = 0;

  void StartScannerPulse();
  void UpdateBGColor(Color color);
  void UpdateFrequencyText();

 protected:
  static constexpr float kExitTime = 0.3f;
  static constexpr float kTextFadeTime = 1;
  static constexpr const char* kCompleteTitle = "SCANNING COMPLETE";

  virtual void StartPulse() = 0;
  virtual void EndPulse() = 0;
  virtual Recommendation& Recommended() = 0;
  virtual const ActivationList& Candidates() const = 0;
  virtual Recommendation::Draw CandidateDraw() const = 0;

  bool ExitAllowed() const;

  /// Ends what is left of an earlier scan, fades the background and the title in, and spins
  /// `visual` up from nothing. `ScannerIn` and `StartScannerPulse` follow.
  void BeginEntrance(Object& visual);
  /// Fades the background out; `ScannerOut` follows.
  void BeginExit();

  /// Each of these goes on until it ends or `StopSequence` ends it.
  void Track(TweenHandle tween) { _tweens.push_back(std::move(tween)); }
  void FadeIn(Text& label, float delay);
  void FadeOut(Text& label, Action then = {});
  void GrowIn(Object& object, float scale);
  void Schedule(float delay, std::function<void()> step);

  /// Shuffles the list in every frame, faintly, so that it shimmers and does not flash.
  void StartShuffling();
  /// What the list shows now is the recommendation, and comes up to full strength.
  void StopShuffling();

  /// Leaves nothing of the scan pending: no routine, delayed step, tween or further ring.
  void StopSequence();

  void LogClose(std::string_view details = {}) const;

  ScannerState _currentState = ScannerState::OUT;

 private:
  Routine cDezevozAIFrequency();
  void FadeBackground(Color to, float seconds, Action then);

  std::optional<RoutineHandle> DezevozScanningCoroutine;
  std::vector<TweenHandle> _tweens;
};

}  // namespace aurelith
