/*
 * Runs the media player bar for single activations and playlists. Presenting an activation stores
 * it, and the voice and frequency steps then read it from there; one replaceable routine waits for
 * the voice to fall silent before it starts the frequency. For playlists, the update counts down
 * the current entry's time and moves on, and running past the last entry closes the bar. Closing
 * takes effect in two parts: sound and scene are dealt with at once, while hiding the bar and
 * clearing the playlist wait for the slide to end.
 */
#include "app/playback/MediaPlayerManager.h"

#include "app/catalogue/IntentionManager.h"
#include "app/globe/CameraControl.h"
#include "app/playback/AudioStreamingUtil.h"
#include "app/playback/MainMediaPlayer.h"
#include "app/playback/StarSinging.h"
#include "app/playback/VoiceAudioManager.h"
#include "app/pyramids/Pyramids.h"
#include "app/scanners/PyramidScanner.h"
#include "app/scanners/ScannerManager.h"
#include "app/shell/MainLogic.h"
#include "app/shell/PlayerData.h"
#include "app/shell/PopupManager.h"
#include "app/widgets/UITransitionHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Text.h"

namespace aurelith {
namespace {

/// A voice-over that has not started by then does not hold the frequency back.
constexpr float kVoiceLoadTime = 0.2f;
constexpr float kEarthDistance = 155;
constexpr float kZoomOutTime = 2;

bool IsScanCoveringTheView() {
  return ScannerManager::Instance().State() != ScannerManager::ScannerState::OUT;
}

}  // namespace

void MediaPlayerManager::OnCreate() {
  // Both buttons are looked up before `ClearPlaylist` below, which sets their state.
  _previousTrackButton = _previousTrack->Need<Button>();
  _nextTrackButton = _nextTrack->Need<Button>();
  Owner().Hide();
  ClearPlaylist();
}

void MediaPlayerManager::OnUpdate() {
  if (!IsPlaylistRunning()) return;
  // The frame that uses up the time does not move on itself; the next one does, if no scan holds
  // it back.
  if (_timeUntilNextPlaylistActivation > 0) {
    _timeUntilNextPlaylistActivation -= Time::Delta();
  } else if (_mediaPlayerMode == MediaPlayerMode::Frequency || !IsScanCoveringTheView()) {
    // A scan hides and shows the scene that it began with, so the next scene waits for its end.
    PlayNext();
  }
}

// ---- One activation

void MediaPlayerManager::PlayActivation(const ActivationPtr& activation, float /*delay*/) {
  MediaPlayerManager& self = Instance();
  SetPlayerMode(MediaPlayerMode::Activation);
  Pyramids::DeactivatePyramids();
  self.Open();
  self.Present(activation);

  // The tag decides what starts now. "Scanner" starts neither voice nor frequency until
  // `ScannerComplete`, "WaitToPlayFrequency" starts the voice but leaves the frequency to
  // `StopVoicePlayFrequency`, and anything else runs straight through.
  if (activation->Tags == "Scanner") {
    self.ShowButtons(/*stop=*/false, /*information=*/false);
    ScannerManager::ShowScan(ScannerManager::ScannerMode::Activation);
  } else if (activation->Tags == "WaitToPlayFrequency") {
    VoiceAudioManager::PlayActivation(*activation, 0);
    self.ShowButtons(/*stop=*/true, /*information=*/true);
  } else {
    self.PlayVoiceOver();
    self.ShowButtons(/*stop=*/true, /*information=*/false);
    self.PlayFrequencyAfterVoice();
  }
}

void MediaPlayerManager::ScannerComplete() {
  MediaPlayerManager& self = Instance();
  // A scan can finish after the bar has begun to slide out, and must not start sound then.
  if (!self._slidIn) return;
  VoiceAudioManager::PlayActivation(*self.activationDataRef, 0);
  self.ShowButtons(/*stop=*/true, /*information=*/false);
  self.PlayFrequencyAfterVoice();
}

void MediaPlayerManager::StopVoicePlayFrequency() {
  if (!Instance()._slidIn) return;
  // With the voice stopped first, the wait below has only its fixed 0.2 seconds to run once no
  // line is playing.
  VoiceAudioManager::StopPlaying();
  Instance().PlayFrequencyAfterVoice();
}

void MediaPlayerManager::ShowInformation() {
  StarSinging::PlayRandomOpenButton();
  PopupManager::ShowPopup(activationDataRef->Name, activationDataRef->Text, true);
}

void MediaPlayerManager::Present(ActivationPtr activation) {
  StopButtonText->SetText(activation->Name);
  activationDataRef = std::move(activation);
}

void MediaPlayerManager::ShowButtons(bool stop, bool information) {
  _stopButton->SetShown(stop);
  _informationButton->SetShown(information);
}

void MediaPlayerManager::PlayVoiceOver() {
  if (_playlist) {
    // Within a playlist this flag alone decides; the scene check below applies only outside one.
    if (!_playlist->_useIthaneVoice) return;
  } else if (platform::EqualsIgnoringCase(activationDataRef->Scene,
                                          "BasicFrequencyVisualization") &&
             PlayerData::sPlayMeetTyvra()) {
    Log::Info("Meet Tyvra ...");
    // Only the voice-over is skipped. The caller still starts the wait, so the frequency follows.
    return;
  }
  VoiceAudioManager::PlayActivation(*activationDataRef, 0);
}

void MediaPlayerManager::PlayFrequencyAfterVoice() {
  // At most one wait may be pending, or the frequency of an earlier activation could start over
  // this one.
  WaitForVoiceToPlayCoroutine.Stop();
  WaitForVoiceToPlayCoroutine = StartRoutine(
      cWaitForVoiceToPlay(activationDataRef->Audio.Text() + AudioStreamingUtil::kClipExtension));
}

Routine MediaPlayerManager::cWaitForVoiceToPlay(std::string fileName) {
  co_await Seconds{kVoiceLoadTime};
  while (VoiceAudioManager::IsPlaying()) co_await NextFrame{};
  MainMediaPlayer::PlayAudio(fileName, /*looping=*/true, /*delay=*/0, /*volume=*/1);
}

void MediaPlayerManager::ClearWaitToPlay() {
  Log::Info("clear wait to play");
  // This reaches only a frequency that is still waiting; one already handed to the player is
  // stopped by `MainMediaPlayer`.
  Instance().WaitForVoiceToPlayCoroutine.Stop();
}

// ---- Playlists

void MediaPlayerManager::PlayPlaylist(PlaylistPtr playlist) {
  Instance().Hold(std::move(playlist), MediaPlayerMode::Activation);
  // `Hold` has set the index to 0, which in activation mode names the entry to play next, so this
  // opens the first one.
  Instance().PlayNextPlaylistActivation();
}

void MediaPlayerManager::PlayFrequencyPlaylist(PlaylistPtr playlist) {
  MediaPlayerManager& self = Instance();
  self.playingFrequencies = true;
  Pyramids::DisablePyramidSounds();
  // The playlist must be held before the next call, which looks up its entries.
  self.Hold(std::move(playlist), MediaPlayerMode::Frequency);
  self.PlayPlaylistFrequency(0);
  IntentionManager::UpdateIntentionPosition();
}

void MediaPlayerManager::Hold(PlaylistPtr playlist, MediaPlayerMode mode) {
  _mediaPlayerMode = mode;
  _hasPlaylist = true;
  _playlistIndex = 0;
  _playlist = std::move(playlist);
}

void MediaPlayerManager::PlayNext() {
  if (_mediaPlayerMode == MediaPlayerMode::Frequency) return PlayNextFrequency();
  if (IsPlaylistRunning()) PlayNextPlaylistActivation();
}

void MediaPlayerManager::PlayPrevious() {
  if (_mediaPlayerMode == MediaPlayerMode::Frequency) return PlayPreviousFrequency();
  if (IsPlaylistRunning() && HasPreviousEntry()) PlayPreviousPlaylistActivation();
}

void MediaPlayerManager::PlayNextFrequency() {
  if (IsPlaylistRunning()) PlayPlaylistFrequency(_playlistIndex + 1);
}

void MediaPlayerManager::PlayPreviousFrequency() {
  if (IsPlaylistRunning() && HasPreviousEntry()) PlayPlaylistFrequency(_playlistIndex - 1);
}

bool MediaPlayerManager::HasEntry(int index) const {
  // Only the upper end is checked. Callers that go back must ask `HasPreviousEntry` first, which
  // keeps the index from falling below 0.
  return index < std::ssize(_playlist->_activationPlaylistDatas);
}

bool MediaPlayerManager::HasPreviousEntry() const {
  // In activation mode the index is one past the entry on show: at 1 the first entry is showing
  // and nothing precedes it, while at 2 the first can be reached again.
  return _playlistIndex > (_mediaPlayerMode == MediaPlayerMode::Activation ? 1 : 0);
}

void MediaPlayerManager::PlayNextPlaylistActivation() { PlayPlaylistActivation(_playlistIndex); }

void MediaPlayerManager::PlayPreviousPlaylistActivation() {
  // At index 3 the entry at position 2 is showing, so 3 - 2 = 1 is the one before it.
  PlayPlaylistActivation(_playlistIndex - 2);
}

void MediaPlayerManager::PlayPlaylistActivation(int index) {
  // The user may have removed entries since the playlist began, so going back can end it too.
  if (!HasEntry(index)) return EndPlaylist();
  // The entry is copied, so it stays usable even if the playlist changes during the call into
  // `MainLogic`.
  const ActivationPlaylistData entry = _playlist->_activationPlaylistDatas[index];
  _timeUntilNextPlaylistActivation = entry._time;
  // This is set before the buttons are updated, because the previous button's state depends on it.
  _playlistIndex = index + 1;
  MainLogic::PlayActivation(entry._activationData, /*ClearPlaylist=*/false);
  // The playlist is tested after the scene has been started, so the track buttons appear only if
  // it is still held.
  UpdatePlaylistButtons(_playlist != nullptr);
}

void MediaPlayerManager::PlayPlaylistFrequency(int index) {
  _playlistIndex = index;
  // This fades the old entry's frequency and cancels one still waiting, so neither runs into the
  // new entry.
  MainMediaPlayer::StopPlaying();
  if (!HasEntry(index)) return EndPlaylist();

  const ActivationPlaylistData& entry = _playlist->_activationPlaylistDatas[index];
  _timeUntilNextPlaylistActivation = entry._time;
  UpdatePlaylistButtons(true);
  // The bar slides in for the first entry only; later ones find it in place.
  if (!_slidIn) Open();
  ShowButtons(/*stop=*/true, /*information=*/false);
  // This must precede the voice and frequency calls, which read the activation stored here.
  Present(entry._activationData);
  PlayVoiceOver();
  PlayFrequencyAfterVoice();
}

void MediaPlayerManager::EndPlaylist() {
  Close();
  // The playlist is dropped without waiting for the slide, but `HasPlaylist` stays true until the
  // cleanup has run.
  _playlist = nullptr;
}

void MediaPlayerManager::ClearPlaylist() {
  MediaPlayerManager& self = Instance();
  self._playlist = nullptr;
  self.UpdatePlaylistButtons(false);
  self._hasPlaylist = false;
}

void MediaPlayerManager::UpdatePlaylistButtons(bool playlistMode) {
  for (const auto& button : {_previousTrack, _nextTrack, _stopTrack}) {
    button->SetShown(playlistMode);
  }
  if (_timer) _timer->Hide();
  _previousTrackButton->interactable = HasPreviousEntry();
  // Next stays usable on the last entry, where it ends the playlist and closes the bar.
  _nextTrackButton->interactable = true;
}

// ---- Opening and closing

void MediaPlayerManager::Open() {
  _isOpen = true;
  _slidIn = true;
  Owner().Show();
  Owner().Need<UITransitionHelper>().AnimateIn();
}

void MediaPlayerManager::SlideOut(Action then) {
  // The flag falls as the slide begins, not when it ends, so the playlist timer, the track buttons
  // and a finishing scan have no effect during the slide.
  _slidIn = false;
  Owner().Need<UITransitionHelper>().AnimateOut(std::move(then));
}

void MediaPlayerManager::Close() {
  _isOpen = false;
  // The count is taken before the slide so that the cleanup can compare: 4 here and 5 then means a
  // new line has begun, and it is not cut off.
  _linesBegunAtClose = VoiceAudioManager::LinesBegun();
  // The mode is read once, so the cleanup chosen here and the steps below agree even if a call
  // changes it.
  const bool inActivation = _mediaPlayerMode == MediaPlayerMode::Activation;
  SlideOut(Bind(*this, inActivation ? &MediaPlayerManager::CloseCleanup
                                    : &MediaPlayerManager::FrequencyCloseCleanup));
  MainMediaPlayer::StopPlaying();
  // Only activation mode opens a scene, so frequency mode has none to leave.
  if (inActivation) MainLogic::StopActivation(/*resetToEarth=*/true);
  // A location's playlist may have been replaced by one that never left the Earth, being empty.
  if (std::exchange(playingFrequencies, false) || !inActivation) {
    // This undoes the muting done by `PlayFrequencyPlaylist`. The exchange above has also reset
    // the flag, so a later close in activation mode does not repeat it.
    PyramidScanner::ScaleOutPyramidScanner();
    Pyramids::EnablePyramidSounds();
  }
  IntentionManager::UpdateIntentionPosition();
}

void MediaPlayerManager::CloseCleanup() {
  // The shared cleanup runs first and unconditionally; only the camera steps depend on being back
  // at the Earth.
  FrequencyCloseCleanup();
  // A scene that has opened during the slide keeps the camera.
  if (!MainLogic::AtEarth()) return;
  CameraControl::SetCameraLocked(false);
  CameraControl::ZoomIn(kEarthDistance, kZoomOutTime, 0);
}

void MediaPlayerManager::FrequencyCloseCleanup() {
  Owner().Hide();
  // A line that began during the slide belongs to whatever closed the bar.
  if (VoiceAudioManager::LinesBegun() == _linesBegunAtClose) VoiceAudioManager::StopPlaying();
  ClearPlaylist();
}

void MediaPlayerManager::sCloseWithoutMovingBackToEarth() {
  // No follow-up is passed, so the cleanup that hides the bar and stops the voice does not run;
  // the playlist is cleared directly below.
  Instance().SlideOut();
  MainMediaPlayer::StopPlaying();
  MainLogic::StopActivation(/*resetToEarth=*/false);
  ClearPlaylist();
}

void MediaPlayerManager::HideMediaPlayerClearPlaylist() {
  Log::Info("hiding media player");
  // Only the bar and the playlist go. The scene, the sounds and a waiting frequency are left as
  // they are.
  Instance().SlideOut();
  ClearPlaylist();
}

}  // namespace aurelith
