#pragma once

#include <string>

#include "app/Engine.h"
#include "app/playlists/Playlist.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace aurelith {

/// The media player bar and the sequencer behind it: plays an activation's voice-over and then
/// loops its frequency, and steps through playlists. Its object carries a `UITransitionHelper`.
class MediaPlayerManager : public Single<MediaPlayerManager> {
 public:
  enum class MediaPlayerMode {
    Frequency = 0,   ///< Only the sound of each entry plays; the view stays.
    Activation = 1,  ///< Each entry opens its scene.
  };

  Ref<Text> StopButtonText;
  Ref<Object> _stopButton;
  Ref<Object> _informationButton;
  Ref<Object> _previousTrack;
  Ref<Object> _nextTrack;
  Ref<Object> _stopTrack;
  Ref<Object> _timer;  ///< Optional; it is only ever hidden.

  /// Whether the bar counts as open, which it does already while an intention is asked for.
  static bool IsOpen() { return Instance()._isOpen; }
  static void SetOpen(bool open) { Instance()._isOpen = open; }
  static bool HasPlaylist() { return Instance()._hasPlaylist; }
  /// Whether a playlist is playing in frequency mode.
  static bool PlayingFrequencies() { return Instance().playingFrequencies; }
  static void SetPlayerMode(MediaPlayerMode mode) { Instance()._mediaPlayerMode = mode; }

  // ---- Starting

  /// Opens the bar for an activation whose scene is showing. The delay has no effect.
  static void PlayActivation(const ActivationPtr& activation, float delay);
  static void PlayPlaylist(PlaylistPtr playlist);
  static void PlayFrequencyPlaylist(PlaylistPtr playlist);
  /// Goes on with the activation that was waiting for its scan.
  static void ScannerComplete();
  /// Goes on with the activation that was waiting for its begin control.
  static void StopVoicePlayFrequency();

  // ---- The buttons. The track buttons do nothing unless a playlist is running.

  void PlayNext();
  void PlayPrevious();
  void PlayNextFrequency();
  void PlayPreviousFrequency();
  void ShowInformation();

  // ---- Closing

  /// Runs the close steps of the current mode, whether or not the bar is open.
  void Close();
  static void sClose() { Instance().Close(); }
  /// Ends the activation but leaves the Earth view hidden, the voice and `IsOpen` as they are.
  static void sCloseWithoutMovingBackToEarth();
  static void HideMediaPlayerClearPlaylist();
  static void ClearPlaylist();
  /// Cancels a frequency that is waiting for the voice to end.
  static void ClearWaitToPlay();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void Open();
  void SlideOut(Action then = {});
  void CloseCleanup();
  void FrequencyCloseCleanup();

  void Present(ActivationPtr activation);
  void ShowButtons(bool stop, bool information);
  void PlayVoiceOver();
  void PlayFrequencyAfterVoice();
  Routine cWaitForVoiceToPlay(std::string fileName);

  void Hold(PlaylistPtr playlist, MediaPlayerMode mode);
  bool IsPlaylistRunning() const { return _playlist && _slidIn; }
  bool HasEntry(int index) const;
  bool HasPreviousEntry() const;
  void PlayNextPlaylistActivation();
  void PlayPreviousPlaylistActivation();
  void PlayPlaylistActivation(int index);
  void PlayPlaylistFrequency(int index);
  void EndPlaylist();
  void UpdatePlaylistButtons(bool playlistMode);

  Ref<Button> _previousTrackButton;
  Ref<Button> _nextTrackButton;
  PlaylistPtr _playlist;
  bool _hasPlaylist = false;
  /// In frequency mode the current entry; in activation mode the one after it.
  int _playlistIndex = 0;
  float _timeUntilNextPlaylistActivation = 0;
  RoutineHandle WaitForVoiceToPlayCoroutine;
  ActivationPtr activationDataRef;
  MediaPlayerMode _mediaPlayerMode = MediaPlayerMode::Frequency;
  bool playingFrequencies = false;
  bool _isOpen = false;
  bool _slidIn = false;  ///< The last slide, running or not, was one in.
  int _linesBegunAtClose = 0;
};

}  // namespace aurelith
