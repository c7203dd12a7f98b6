/*
 * Runs the full-screen scan and decides by mode what happens to the view, the voice and playback.
 * `ShowScan` sets the mode and starts the entrance; a delayed `EndScannerPulse` then leaves at
 * once in Activation mode, or offers the proceed button in the others. The exits meet in
 * `AnimateOutFinal`, and after its fade `ScannerOut` hides the object and hands over.
 * `_scannerMode` is read at each of these steps, and an exit that must play nothing changes it to
 * MainEarthScan on the way.
 */
#include "app/scanners/ScannerManager.h"

#include "app/catalogue/ActivationDataLoader.h"
#include "app/globe/CameraControl.h"
#include "app/playback/MainMediaPlayer.h"
#include "app/playback/MediaPlayerManager.h"
#include "app/playback/VoiceAudioManager.h"
#include "app/pyramids/Pyramids.h"
#include "app/scanners/Scanner.h"
#include "app/scanners/ScannerVoice.h"
#include "app/shell/MainLogic.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace aurelith {
namespace {

using ScannerMode = ScannerManager::ScannerMode;

// All in seconds.
constexpr float kProgressDelay = 0.4f;
constexpr float kListDelay = 1;
// Counted from the start of the entrance. The pulse begins after 3 seconds, so it lasts between 11
// and 18.
constexpr float kShortestScan = 14;
constexpr float kLongestScan = 21;
constexpr float kProceedDelay = 1.5f;
constexpr float kProceedGrowTime = 0.3f;
constexpr float kClipLoadTime = 0.2f;
constexpr int kShortestEntry = 180;
constexpr int kLongestEntry = 299;

std::string_view NameOf(ScannerMode mode) {
  constexpr std::string_view kNames[] = {"MainEarthScan", "Activation", "UI"};
  return kNames[static_cast<int>(mode)];
}

/// The Earth cannot share the view with an activation, and a bar that a scan has pushed aside still
/// counts as open. A location's playlist belongs to the Earth view, and plays on.
void CloseWhatHasLeftTheEarth() {
  if (!MainLogic::AtEarth()) {
    MediaPlayerManager::SetPlayerMode(MediaPlayerManager::MediaPlayerMode::Activation);
    MediaPlayerManager::sClose();
  } else if (MediaPlayerManager::IsOpen() && !MediaPlayerManager::HasPlaylist()) {
    MediaPlayerManager::sClose();
  }
}

void RestoreEarthView() {
  CloseWhatHasLeftTheEarth();
  MainLogic::EnableTesseract();
  MainLogic::EnableZovezuvStar();
  MainLogic::ActivateEarth();
  MainLogic::ShowPyramids();
}

}  // namespace

// ---- The entrance

void ScannerManager::ShowScan(ScannerMode mode) {
  // The other modes do not close the player here: UI does so in `TakeOverPlayback`, once the
  // background is in, and Activation hands back to the player at the end.
  if (mode == ScannerMode::MainEarthScan) CloseWhatHasLeftTheEarth();
  ScannerManager& self = Instance();
  self._scannerMode = mode;
  self.Enable();
  self.AnimateIn();
}

void ScannerManager::Enable() {
  Owner().Show();
  _canvas->SetEnabled(true);
}

void ScannerManager::Disable() {
  Owner().Hide();
  _canvas->SetEnabled(false);
}

// Tied to the object being enabled, not to the steps of a scan, so the camera is released
// whichever way the scanner is hidden.
void ScannerManager::OnEnable() { CameraControl::SetCovered(true); }
void ScannerManager::OnDisable() { CameraControl::SetCovered(false); }

void ScannerManager::AnimateIn() {
  // Has to precede the other steps, since it stops every tween and delayed step tracked so far.
  BeginEntrance(_scanner->Owner());
  // The last exit faded this to 0.
  _canvas->Area().opacity = 1;
  _title->SetText("SCANNING IN");
  _progress->SetText("PROGRESS");
  _progress->color = _whiteNoAlpha;
  FadeIn(*_progress, kProgressDelay);
  _weRecommendFrequencies->SetText("");
  GrowIn(*_merkaba, 1);
  Schedule(Random::Float(kShortestScan, kLongestScan), [this] { EndScannerPulse(); });
}

void ScannerManager::ScannerIn() {
  // Reached when the background's fade ends, 0.7 seconds in. MainEarthScan takes neither branch
  // below, so the Earth stays on and no voice line is played.
  _currentState = ScannerState::IN;
  MainLogic::DisableTesseract();
  MainLogic::DisableZovezuvStar();
  if (_scannerMode == ScannerMode::UI) {
    ScannerVoice::Say(ScannerVoice::kScanning);
    TakeOverPlayback();
    FadeIn(*_weRecommendFrequencies, kListDelay);
    StartShuffling();
  } else if (_scannerMode == ScannerMode::Activation) {
    MainLogic::HideActivation();
    MainLogic::DisableEarth();
    ScannerVoice::Say(ScannerVoice::kPodScanning);
  }
}

// Clears the view and playback for the playlist to come. If nothing is to be played after all,
// `RestoreEarthView` brings the Earth and the pyramids back.
void ScannerManager::TakeOverPlayback() {
  MainMediaPlayer::StopPlaying();
  MediaPlayerManager::sCloseWithoutMovingBackToEarth();
  Pyramids::DeactivatePyramids();
  MainLogic::HidePyramids();
  MainLogic::DisableEarth();
}

// ---- The scan

void ScannerManager::StartPulse() { _scanner->StartPulse(); }

void ScannerManager::EndPulse() { _scanner->EndPulse(); }

const ActivationList& ScannerManager::Candidates() const {
  return ActivationDataLoader::Instance().Records()._dezevozScannerActivations;
}

ActivationPtr ScannerManager::GetRandomDezevozFrequency() {
  return ActivationDataLoader::DezevozFrequencyByIndex(
      ActivationDataLoader::DezevozAIFrequencyIndex());
}

void ScannerManager::EndScannerPulse() {
  _currentState = ScannerState::IN;
  EndPulse();
  if (_scannerMode == ScannerMode::Activation) {
    ScannerVoice::Say(ScannerVoice::kPodComplete);
    // The exit does not stop the voice, so the line just started can go on through the fade.
    return AnimateOutFinal(0);
  }
  if (_scannerMode == ScannerMode::UI) {
    // Independent of the shuffling that stops next. An exit ends this routine as well, so the
    // second line is not spoken after the scan has been left.
    StartRoutine(cAnnounceRecommendation());
    StopShuffling();
  }
  OfferToProceed();
}

Routine ScannerManager::cAnnounceRecommendation() {
  ScannerVoice::SayOneOf(ScannerVoice::kComplete);
  if (DezevozActivations.IsEmpty()) co_return;
  // Gives the first clip time to start. Without the pause `IsPlaying` could still be false, and
  // the second line would cut off the first.
  co_await Seconds{kClipLoadTime};
  while (VoiceAudioManager::IsPlaying()) co_await NextFrame{};
  ScannerVoice::Say(ScannerVoice::kRecommended);
}

// Title and progress are gone after 1 second. The new title and the list then fade in until 2
// seconds, while the button grows from 1.5 to 1.8. In MainEarthScan the list's text is empty, so
// its fade shows nothing.
void ScannerManager::OfferToProceed() {
  FadeOut(*_title);
  FadeOut(*_progress, Bind(*this, &ScannerManager::ScanningComplete));
  FadeIn(*_weRecommendFrequencies, kListDelay);
  Track(Tween::LocalScale(_proceedButton->Owner(), Vec3{1},
                          {.duration = kProceedGrowTime, .delay = kProceedDelay}));
}

// Called when the progress line has faded out; the title's fade is equally long, so the text
// changes while it cannot be seen.
void ScannerManager::ScanningComplete() {
  _title->SetText(kCompleteTitle);
  FadeIn(*_title, 0);
}

// ---- The exit

void ScannerManager::AnimateOutNoCallback() {
  LogClose();
  if (!ExitAllowed()) return;
  // Before `ScannerIn`, and throughout MainEarthScan, the scan has said nothing, so a voice that
  // is playing is not its own and is left alone. This must be worked out before the mode is
  // overwritten.
  const bool hasSpoken =
      _scannerMode != ScannerMode::MainEarthScan && _currentState != ScannerState::ANIMATING_IN;
  if (hasSpoken) VoiceAudioManager::StopPlaying();
  _scannerMode = ScannerMode::MainEarthScan;
  AnimateOutFinal(0);
}

void ScannerManager::AnimateOutFinal(float /*delay*/) {
  // An empty recommendation would give an empty playlist, so this exit counts as a return to the
  // Earth. The mode has to change before the checks below read it.
  const bool nothingToPlay = _scannerMode == ScannerMode::UI && DezevozActivations.IsEmpty();
  if (nothingToPlay) _scannerMode = ScannerMode::MainEarthScan;

  // Before the fades are added, because it would stop them too.
  ShortCircuit();
  if (_scannerMode == ScannerMode::Activation) MainLogic::ShowActivation();
  if (_scannerMode == ScannerMode::MainEarthScan) RestoreEarthView();
  FadeAway();
  BeginExit();
}

void ScannerManager::FadeAway() {
  Rect& texts = _canvas->Area();
  Track(Tween::Value(texts, 1.0f, 0.0f, [&texts](float opacity) { texts.opacity = opacity; },
                     {.duration = kExitTime}));
  // Shrinks from whatever scale the figures have reached, over the same 0.3 seconds as the
  // background's fade, after which `ScannerOut` hides everything.
  for (Object* figure : {&_scanner->Owner(), &*_merkaba}) {
    Track(Tween::LocalScale(*figure, Vec3{0}, {.duration = kExitTime, .ease = Ease::InStrong}));
  }
}

void ScannerManager::ScannerOut() {
  _currentState = ScannerState::OUT;
  Log::Info("{}", NameOf(_scannerMode));
  // Before the hand-over: the playlist's first entry may start a scan of its own.
  ShortCircuit();
  // Also before the hand-over: done later, it would hide a scan that the playlist had just
  // started.
  Disable();

  switch (_scannerMode) {
    case ScannerMode::UI:
      return MainLogic::PlayPlaylist(DezevozActivations.ToPlaylist(kShortestEntry, kLongestEntry));
    case ScannerMode::Activation: return MediaPlayerManager::ScannerComplete();
    case ScannerMode::MainEarthScan: MainLogic::EnableTesseract(); MainLogic::EnableZovezuvStar();
  }
}

}  // namespace aurelith
