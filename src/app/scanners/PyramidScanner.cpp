/*
 * Runs the location scan: rings around a pyramid, an overlay with a title and a list of names, and
 * at the end a playlist. `ActivateScannerAtLocation` places everything, starts the shuffling and
 * sets a random end, where `ScanningCompleted` settles the list and opens the way to proceed. The
 * exit then reaches `ScannerOut`, which plays what was recommended or shrinks the rings away.
 * `_currentState` tells whether a scan is on, and `_pyramid` whether the rings still stand
 * somewhere; they change separately, because the rings outlast the scan while its playlist plays.
 */
#include "app/scanners/PyramidScanner.h"

#include "app/catalogue/ActivationDataLoader.h"
#include "app/globe/CameraControl.h"
#include "app/playback/MediaPlayerManager.h"
#include "app/playback/VoiceAudioManager.h"
#include "app/scanners/RingPulser.h"
#include "app/scanners/ScannerVoice.h"
#include "app/scanners/ScreenSpaceScannerOverlay.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace aurelith {
namespace {

constexpr auto kScanningTitle = "SCANNING IN PROGRESS";
constexpr float kRingScale = 3;
constexpr float kBreathingAlpha = 0.6f;

// All in seconds.
constexpr float kScaleTime = 0.4f;
constexpr float kListDelay = 1;
constexpr float kBreathingDelay = 1;
constexpr float kShortestScan = 17;
constexpr float kLongestScan = 22;
constexpr float kTitleSwapTime = 0.4f;
constexpr int kShortestEntry = 93;
constexpr int kLongestEntry = 143;

}  // namespace

void PyramidScanner::OnCreate() {
  _mainScanner->Hide();
  _smallScannerGrounding->Hide();
  _screenSpaceScannerOverlay->Owner().Hide();
}

// The outer test asks whether the rings stand anywhere, the inner one whether their pyramid still
// exists and is active. `ShortCircuit` clears `_pyramid`, so a lost pyramid starts the exit once
// and not in every frame.
void PyramidScanner::OnUpdate() {
  // An activation or the full-screen scanner has taken the Earth's place, or the locations have
  // been read anew.
  if (_pyramid && !(*_pyramid && (*_pyramid)->IsActive())) ShortCircuit();
}

// ---- The start

void PyramidScanner::ActivateScannerAtLocation(Object& pyramid) {
  PyramidScanner& self = Instance();
  self.StopSequence();
  self.ResetOverlay();
  self._screenSpaceScannerOverlay->_worldSpaceTarget = pyramid;
  self._screenSpaceScannerOverlay->AnimateIn();
  self.StandOn(pyramid);
  // From so near, the slowest spin would carry the pyramid off the screen before the scan is over.
  CameraControl::ComeToRest();
  self.ScannerIn();
  self.StartPulse();
  // Nothing is measured: the scan ends at a random moment, 17 to 22 seconds from here.
  self.Schedule(Random::Float(kShortestScan, kLongestScan), [&self] { self.ScanningCompleted(); });
}

// Takes back what a completed scan leaves behind: its title, the visible list and the enabled
// button. The list starts transparent because `ScannerIn` fades it in.
void PyramidScanner::ResetOverlay() {
  _title->SetText(kScanningTitle);
  _title->color = _whiteFullAlpha;
  _weRecommendFrequencies->color = _whiteNoAlpha;
  _proceedButton->interactable = false;
  UpdateBGColor(_bgColorIn);
}

// The pose is copied once, so the rings do not follow a pyramid that moves later.
void PyramidScanner::StandOn(Object& pyramid) {
  _pyramid.emplace(pyramid);
  Owner().SetPosition(pyramid.Position());
  Owner().SetRotation(pyramid.Rotation());
  // Starting from zero lets the rings grow out of the pyramid, whatever scale an earlier scan
  // left.
  Owner().SetLocalScale(0);
  // Hiding takes back the spreading rings of an earlier scan.
  _mainScanner->Hide();
  // Must come before `StartPulse`, which sends out no ring while the pulser's object is inactive.
  _mainScanner->Show();
  Track(Tween::LocalScale(Owner(), Vec3{kRingScale},
                          {.duration = kScaleTime, .ease = Ease::OutStrong}));
}

void PyramidScanner::AnimateIn() {
  BeginEntrance(*_mainScanner);
  _title->SetText(kScanningTitle);
  // The title breathes between its present colour and white at an alpha of 0.6.
  Track(Tween::Color(*_title, kWhite.WithAlpha(kBreathingAlpha),
                     {.duration = kTextFadeTime,
                      .delay = kBreathingDelay,
                      .ease = Ease::OutStrong,
                      .loop = Loop::PingPong}));
}

// ---- The scan

void PyramidScanner::ScannerIn() {
  _currentState = ScannerState::IN;
  ScannerVoice::SayOneOf(ScannerVoice::kLocationScanning);
  FadeIn(*_weRecommendFrequencies, kListDelay);
  StartShuffling();
}

void PyramidScanner::StartPulse() { _ringPulser->StartPulse(); }

void PyramidScanner::EndPulse() { _ringPulser->EndPulse(); }

// Looked up at each call and not kept here, since the locations can be read anew.
const ActivationList& PyramidScanner::Candidates() const {
  return ActivationDataLoader::Instance().Records()._earthScannerActivations;
}

// Static, because `Recommendation` takes its draw as a plain function pointer.
ActivationPtr PyramidScanner::GetRandomLocationActivation() {
  return ActivationDataLoader::LocationFrequencyByIndex(
      ActivationDataLoader::RandomLocationAIFrequencyIndex());
}

void PyramidScanner::ScanningCompleted() {
  // Still `IN`: until the exit, closing counts as breaking off a scan and also stops the voice.
  _currentState = ScannerState::IN;
  EndPulse();
  ScannerVoice::SayOneOf(ScannerVoice::kLocationComplete);
  StopShuffling();
  Track(Tween::Color(*_title, _whiteNoAlpha, {.duration = kTitleSwapTime}));
  // Follows the fade above without a gap: out until 0.4 s, in until 0.8 s. The text changes
  // between the two, while the title is transparent.
  Track(Tween::Color(*_title, _whiteFullAlpha,
                     {.duration = kTitleSwapTime,
                      .delay = kTitleSwapTime,
                      .onStart = Bind(*_title, &Text::SetText, kCompleteTitle)}));
  FadeIn(*_weRecommendFrequencies, kListDelay);
  _proceedButton->interactable = true;
}

// ---- The exit

void PyramidScanner::AnimateOutFinal(float /*delay*/) {
  Log::Info("Animate Out Final");
  _screenSpaceScannerOverlay->AnimateOut();
  FadeOut(*_title);
  FadeIn(*_weRecommendFrequencies, kListDelay);
  BeginExit();
}

// With nothing to play, the rings leave at once. Otherwise they stay during the playlist, until
// the pyramid is lost or a caller scales them out.
void PyramidScanner::ScannerOut() {
  Log::Info("Scanner Out");
  _currentState = ScannerState::OUT;
  StopShuffling();
  // Three named records at 93 to 143 seconds each make a playlist of 279 to 429 seconds.
  playlist = DezevozLocationActivations.ToPlaylist(kShortestEntry, kLongestEntry);
  if (DezevozLocationActivations.IsEmpty()) {
    ScaleOutPyramidScanner();
  } else {
    MediaPlayerManager::PlayFrequencyPlaylist(playlist);
  }
}

void PyramidScanner::AnimateOutNoCallback() {
  LogClose(fmt::format(" scanner state:{}", StateName()));
  // Has to be asked before `ShortCircuit`, which sets the state to `OUT`. After a scan, the voice
  // may belong to the playlist and is left alone.
  if (ScannerActive()) VoiceAudioManager::StopPlaying();
  ShortCircuit();
}

// `OnUpdate` comes here directly, so losing the pyramid does not stop the voice.
void PyramidScanner::ShortCircuit() {
  Log::Info("Short Circuit PyScan");
  ScaleOutPyramidScanner();
}

// Works in any state, since the pyramid may also vanish during the playlist, when the state is
// already `OUT`. The rings are hidden only after the shrinking, so that it can be seen.
void PyramidScanner::ScaleOutPyramidScanner() {
  Log::Info("Scaling Out Pyramid Scanner");
  PyramidScanner& self = Instance();
  self.StopSequence();
  self._currentState = ScannerState::OUT;
  self._pyramid.reset();
  self._screenSpaceScannerOverlay->AnimateOut();
  self.Track(Tween::LocalScale(self.Owner(), Vec3{0},
                               {.duration = kScaleTime,
                                .ease = Ease::InStrong,
                                .onComplete = Bind(*self._mainScanner, &Object::Hide)}));
}

}  // namespace aurelith
