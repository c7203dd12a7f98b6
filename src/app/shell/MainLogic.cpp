/*
 * Switches between the Earth view and activations, mostly through static functions that work on
 * the single instance. LoadEarth brings in the scene with the globe and tells IntroManager when it
 * is there, and IntroOver then shows the view. PlayActivation swaps the view for a scene and
 * reaches the media player directly, through an intention, through a popup, or through both.
 * StopActivation removes the scene and can bring the Earth view back. The record and scene of the
 * current activation are shared state that the later steps read, so they have to be set before any
 * of those steps runs.
 */
#include "app/shell/MainLogic.h"

#include "app/catalogue/ActivationDataLoader.h"
#include "app/catalogue/IntentionManager.h"
#include "app/globe/CameraControl.h"
#include "app/globe/TransitionCamera.h"
#include "app/playback/MainMediaPlayer.h"
#include "app/playback/MediaPlayerManager.h"
#include "app/playback/StarSinging.h"
#include "app/playback/VoiceAudioManager.h"
#include "app/scanners/ScannerManager.h"
#include "app/shell/IntroManager.h"
#include "app/shell/PlayerData.h"
#include "app/shell/PopupManager.h"
#include "app/shell/ShowPopup.h"
#include "app/visuals/Tesseract.h"
#include "engine/assets/Scenes.h"
#include "engine/core/Outside.h"
#include "engine/render/Sky.h"
#include "engine/tween/Tween.h"
#include "platform/Culture.h"

namespace aurelith {
namespace {

constexpr std::size_t kEarthScene = 1;
constexpr float kEarthSettleTime = 0.1f;
constexpr float kScaleInTime = 5;

// The view that activation scenes are composed for.
constexpr float kActivationYaw = 90;
constexpr float kActivationPitch = -18.54f;
constexpr float kActivationDistance = 128;

// A record is exempt if one of three tags or the one subgroup matches exactly; the comparison is
// case-sensitive.
bool NeedsIntention(const ActivationData& activation) {
  return activation.Tags != "WaitToPlayFrequency" && activation.Tags != "ShowPopup" &&
         activation.Tags != "Scanner" && activation.SubGroup != "Starseed Harmonization";
}

template <class T>
bool Carries(const Ref<Object>& scene) {
  // A missing scene carries nothing, so callers need no null check of their own.
  return scene && !scene->GetAllBelow<T>().empty();
}

}  // namespace

void MainLogic::OnCreate() {
  _merkaba->Hide();
  _dolphins->Hide();
  _gridLines->Hide();
}

// ---- The Earth view

void MainLogic::LoadEarth() { Instance().StartRoutine(Instance().cLoadEarth()); }

Routine MainLogic::cLoadEarth() {
  // A second call skips the loading but still raises the flag below, which a restarted intro waits
  // for.
  if (!_earth) {
    Log::Info("Pro :{}", Outside::Culture().FormatNumber(0.0f));
    co_await Scenes::LoadAdditive(kEarthScene);
    _earth = Object::Find(kEarthName);
    if (_earth) _earth->Hide();
    _earthReflectionProbe = Object::Find(kReflectionProbeName);
    co_await Seconds{kEarthSettleTime};
  }
  // Releases IntroManager, whose two paths both wait for this before they call IntroOver.
  _introManager->_earthLoaded = true;
}

void MainLogic::IntroOver() {
  // Reaches the globe and its probe, which exist only once cLoadEarth has found them.
  ActivateEarth();
  Instance()._atEarth = true;
  CameraControl::SetZoomEnabled(true);
  VoiceAudioManager::PlayAudio("Tutorial_firstStartUp", 0);
}

// Also answers false before the globe has been loaded.
bool MainLogic::IsEarthActive() { return Instance()._earth && Instance()._earth->IsActive(); }

void MainLogic::SetEarthShown(bool shown) {
  // Each part is dereferenced unchecked, so the Earth scene must have been loaded before this
  // runs.
  for (const auto& part : {_merkaba, _dolphins, _gridLines, _earthReflectionProbe, _earth}) {
    part->SetShown(shown);
  }
}

void MainLogic::SetEarthViewShown(bool shown) {
  // Unlike SetEarthShown, this covers the pyramids and the tesseract and leaves the dolphins as
  // they are.
  _earthReflectionProbe->SetShown(shown);
  _earth->SetShown(shown);
  _merkaba->Show();
  _gridLines->SetShown(shown);
  _pyramids->SetShown(shown);
  _tesseract->Owner().SetShown(shown);
}

void MainLogic::EnableTesseract() { Instance()._tesseract->Owner().Show(); }

void MainLogic::DisableTesseract() { Instance()._tesseract->Owner().Hide(); }

void MainLogic::NestPyramidsOnEarth() {
  Object& pyramids = *Instance()._pyramids;
  // The parent comes first, so that the local placement set below is measured from the globe.
  pyramids.SetParent(&*Instance()._earth);
  pyramids.SetLocalPosition({1, 1, 1});
  pyramids.SetLocalScale(1);
  pyramids.SetLocalRotation(Euler(-180, 0, 0));
}

void MainLogic::ScaleInEarth() {
  const MainLogic& self = Instance();
  for (const auto& part : {self._earth, self._gridLines, self._pyramids}) {
    // The start value is set at once, so the parts grow from nothing to full size whatever scale
    // they had before.
    part->SetLocalScale(0);
    Tween::LocalScale(*part, Vec3{1}, {.duration = kScaleInTime, .ease = Ease::Out});
  }
}

void MainLogic::ChangeSkyBox(int topGroupNumber) {
  // Numbers count from 1. With four entries, 1 takes Skyboxes[0] and 4 takes Skyboxes[3], while 0,
  // -2 and 5 fall back to the master sky. The comparison is done by std::cmp_less_equal because
  // one side is signed and the other is not.
  const bool hasEntry = topGroupNumber >= 1 && std::cmp_less_equal(topGroupNumber, Skyboxes.size());
  Sky::SetCurrent(hasEntry ? Skyboxes[topGroupNumber - 1] : _masterSkybox);
}

// ---- Activations

void MainLogic::PlayActivation(ActivationPtr activation, bool ClearPlaylist) {
  // The old scene and its playback go first, then the view is switched and the new record and
  // scene are stored, and only then is it decided how the media starts.
  MainLogic& self = Instance();
  // An open bar without a scene is playing frequencies, or an activation whose scene is missing.
  if (self._currentActivation || MediaPlayerManager::PlayingFrequencies() ||
      MediaPlayerManager::IsOpen())
    MainMediaPlayer::StopPlaying();
  if (self._currentActivation) self._currentActivation->Destroy();
  if (ClearPlaylist) MediaPlayerManager::ClearPlaylist();

  self.SetEarthViewShown(false);
  self._atEarth = false;
  // Stored before anything reads it: the parameter is empty after the move, and record below
  // refers to what this member holds.
  self._currentActivationData = std::move(activation);
  const ActivationData& record = *self._currentActivationData;
  self._currentActivation = self._activationDataLoader->LoadActivationFromAssetBundle(record.Scene);
  MediaPlayerManager::SetOpen(true);

  // Read after the optional clearing above and before AskForIntention, which clears the playlist
  // itself. Entries of a playlist therefore follow one another without a question in between.
  const bool startsAtOnce = MediaPlayerManager::HasPlaylist() || !NeedsIntention(record);
  // A scene with a TransitionCamera is left to place the camera itself; a missing scene gets the
  // fixed view.
  if (!Carries<TransitionCamera>(self._currentActivation)) {
    // The zoom after the intro, or after the last activation, would carry the camera off again.
    CameraControl::StopZoom();
    CameraControl::LookAt(kActivationYaw, kActivationPitch, kActivationDistance);
  }
  IntentionManager::HideAndClearIntentionRegardlessOfType();

  if (startsAtOnce) {
    self.StartActivation();
  } else {
    self.AskForIntention();
  }
}

void MainLogic::AskForIntention() {
  Log::Info("Show Intention Box ");
  MainMediaPlayer::StopPlaying();
  MediaPlayerManager::HideMediaPlayerClearPlaylist();
  using enum IntentionManager::IntentionType;
  IntentionManager::SetAnIntention(
      _currentActivationData->Type == "LightPacket" ? LIGHT_PACKET : FREQUENCY,
      Bind(*this, &MainLogic::StartActivation));
}

void MainLogic::StartActivation() {
  // While a playlist is running the popup is left out, so the next entry need not wait for a
  // press.
  if (Carries<ShowPopup>(_currentActivation) && !MediaPlayerManager::HasPlaylist()) {
    PopupManager::ShowPopupWithCallback(_currentActivationData->Name, _currentActivationData->Text,
                                        "Activate", &MainLogic::PlayCurrentActivationMedia,
                                        PopupManager::ButtonLayout::Horizontal, false);
  } else {
    PlayCurrentActivationMedia();
  }
}

void MainLogic::PlayCurrentActivationMedia() {
  // Reads the record at the time of the call, so a popup button pressed later plays whatever is
  // current by then.
  MediaPlayerManager::PlayActivation(Instance()._currentActivationData, 0);
}

void MainLogic::PlayPlaylist(std::shared_ptr<Playlist> playlist) {
  MediaPlayerManager::PlayPlaylist(std::move(playlist));
}

void MainLogic::StopActivation(bool resetToEarth) {
  MainLogic& self = Instance();
  if (self._currentActivation) self._currentActivation->Destroy();
  // Only the FREQUENCY type is cleared here, whereas PlayActivation clears every type.
  IntentionManager::HideAndClearIntention(IntentionManager::IntentionType::FREQUENCY);
  // Without the reset the Earth view stays hidden and AtEarth stays false, and what to show next
  // is up to the caller.
  if (!resetToEarth) return;
  self._atEarth = true;
  StarSinging::PlayRandomStarSong();
  self.SetEarthViewShown(true);
  // A scan on the way has hidden them, and nothing else would bring them back.
  self._dolphins->Show();
}

void MainLogic::ShowActivation() {
  if (Instance()._currentActivation) Instance()._currentActivation->Show();
}

void MainLogic::HideActivation() {
  if (Instance()._currentActivation) Instance()._currentActivation->Hide();
}

// ---- The Earth scan

void MainLogic::ScanEarthDelay(float delay) {
  // The check for an earlier scan is made when the delay has passed, so setting _scannedAtEarth in
  // the meantime still prevents the popup.
  CallLater("ScanEarth", delay, [this] { ScanEarth(); });
}

void MainLogic::ScanEarth() {
  if (_scannedAtEarth) return;
  PopupManager::ShowPopupWithCallback("Scanning Required", "", "PROCEED", &MainLogic::ShowScanner,
                                      PopupManager::ButtonLayout::Horizontal, true);
}

void MainLogic::ShowScanner() {
  ScannerManager::ShowScan(ScannerManager::ScannerMode::MainEarthScan);
}

// Whether the clip was played is of no interest here; PlayerData sees to it that it plays only
// once.
void MainLogic::PlayReDuzIvevu() { PlayerData::PlayReDuzIvevu(); }

}  // namespace aurelith
