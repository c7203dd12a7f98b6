/*
 * Runs the common course of a scan as tweens, delayed steps and one shuffling routine.
 * `BeginEntrance` clears the previous scan, then starts the fade that ends in `ScannerIn` and
 * schedules the pulse. The subclass leads from there to `BeginExit`, whose fade ends in
 * `ScannerOut`. Tweens are kept through `Track` and delayed steps share one call name, so that
 * `StopSequence` can end them all together.
 */
#include "app/scanners/ScanSequence.h"

#include "engine/core/Outside.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "platform/Device.h"

namespace aurelith {
namespace {

constexpr auto kStepCall = "ScanStep";

// The entrance, in seconds from its start.
constexpr float kEntranceTime = 0.7f;
constexpr float kTitleDelay = 0.3f;
// The figure starts to grow as the title's fade ends (0.3 + 1) and has its full size at 2.3, which
// leaves 0.7 seconds before the pulse.
constexpr float kGrowDelay = 1.3f;
constexpr float kGrowTime = 1;
constexpr float kPulseDelay = 3;

constexpr float kVisualScale = 100;
// Three full turns, so the figure comes to rest in the orientation it started from.
constexpr Vec3 kVisualSpin{0, 0, 1080};

constexpr float kShufflingOpacity = 0.28f;
constexpr float kRevealTime = 0.8f;

}  // namespace

std::string_view ScanSequence::StateName() const {
  // Indexed by the value of the state, so the names must keep the order of `ScannerState`.
  constexpr std::string_view kNames[] = {"ANIMATING_IN", "PULSING", "ANIMATING_OUT", "OUT", "IN"};
  return kNames[static_cast<int>(_currentState)];
}

// ---- Entrance and exit

void ScanSequence::BeginEntrance(Object& visual) {
  // Must come first: the fade of an exit still under way would otherwise call `ScannerOut` in the
  // middle of the new entrance.
  StopSequence();
  _currentState = ScannerState::ANIMATING_IN;
  Log::Info("Animate In Scanner UI");

  UpdateBGColor(_bgColorOut);
  FadeBackground(_bgColorIn, kEntranceTime, Bind(*this, &ScanSequence::ScannerIn));
  _title->color = _whiteNoAlpha;
  FadeIn(*_title, kTitleDelay);
  _weRecommendFrequencies->color = _whiteNoAlpha;
  _proceedButton->Owner().SetLocalScale(0);

  GrowIn(visual, kVisualScale);
  visual.SetLocalRotation(Euler(0, 0, 0));
  Track(Tween::LocalRotation(visual, kVisualSpin,
                             {.duration = kGrowTime, .delay = kGrowDelay, .ease = Ease::Out}));
  Schedule(kPulseDelay, [this] { StartScannerPulse(); });
}

void ScanSequence::StartScannerPulse() {
  _currentState = ScannerState::PULSING;
  Log::Info("starting scanner pulse");
  StartPulse();
}

bool ScanSequence::ExitAllowed() const {
  return _currentState != ScannerState::ANIMATING_OUT && _currentState != ScannerState::OUT;
}

void ScanSequence::AnimateOut(float delay) {
  if (ExitAllowed()) AnimateOutFinal(delay);
}

// The state changes before the fade starts, so `ExitAllowed` refuses a second exit during it. The
// caller has to stop the sequence first, or an unfinished entrance fade would go on writing the
// same colour.
void ScanSequence::BeginExit() {
  _currentState = ScannerState::ANIMATING_OUT;
  FadeBackground(_bgColorOut, kExitTime, Bind(*this, &ScanSequence::ScannerOut));
}

void ScanSequence::StopSequence() {
  StopAllRoutines();
  CancelCalls(kStepCall);
  // The list is emptied before the first tween is stopped, so the loop runs over handles that no
  // longer belong to the member.
  for (const TweenHandle& tween : std::exchange(_tweens, {})) tween.Stop();
  EndPulse();
}

void ScanSequence::LogClose(std::string_view details) const {
  Log::Info("animating out scanner no callback - {}{}",
            DezevozScanningCoroutine ? "cDezevozAIFrequency" : "", details);
}

// ---- Steps

void ScanSequence::UpdateBGColor(Color color) { _bgSemiTrans->color = color; }

// Starts from the colour the background has now, so an exit that interrupts the entrance does not
// jump.
void ScanSequence::FadeBackground(Color to, float seconds, Action then) {
  Track(Tween::Value(*this, _bgSemiTrans->color, to, [this](Color color) { UpdateBGColor(color); },
                     {.duration = seconds, .onComplete = std::move(then)}));
}

void ScanSequence::FadeIn(Text& label, float delay) {
  Track(Tween::Color(label, _whiteFullAlpha, {.duration = kTextFadeTime, .delay = delay}));
}

void ScanSequence::FadeOut(Text& label, Action then) {
  Track(Tween::Color(label, _whiteNoAlpha,
                     {.duration = kTextFadeTime, .onComplete = std::move(then)}));
}

void ScanSequence::GrowIn(Object& object, float scale) {
  object.SetLocalScale(0);
  Track(Tween::LocalScale(object, Vec3{scale},
                          {.duration = kGrowTime, .delay = kGrowDelay, .ease = Ease::Out}));
}

void ScanSequence::Schedule(float delay, std::function<void()> step) {
  CallLater(kStepCall, delay, std::move(step));
}

// ---- The recommendation

void ScanSequence::StartShuffling() {
  // This dims the rectangle, not the text colour, so `FadeIn` can raise the label's alpha at the
  // same time without undoing it.
  _weRecommendFrequencies->Area().opacity = kShufflingOpacity;
  DezevozScanningCoroutine = StartRoutine(cDezevozAIFrequency());
}

void ScanSequence::StopShuffling() {
  if (DezevozScanningCoroutine) DezevozScanningCoroutine->Stop();
  Rect& list = _weRecommendFrequencies->Area();
  Track(Tween::Value(list, list.opacity, 1.0f, [&list](float opacity) { list.opacity = opacity; },
                     {.duration = kRevealTime, .ease = Ease::InOut}));
}

Routine ScanSequence::cDezevozAIFrequency() {
  Random::Seed(Outside::Device().UtcNow().ToParts().millisecond);
  // The whole list is drawn once, then one entry changes per frame. The text is written before
  // each wait, so wherever the routine is stopped, the list on screen matches `Recommended()`.
  Recommended().Fill(Candidates(), CandidateDraw());
  while (true) {
    Recommended().RedrawOne(Candidates(), CandidateDraw());
    UpdateFrequencyText();
    co_await NextFrame{};
  }
}

void ScanSequence::UpdateFrequencyText() {
  _weRecommendFrequencies->SetText(Recommended().Listing());
}

}  // namespace aurelith
