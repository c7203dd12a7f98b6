/*
 * Turns a clip into a `Voice` for the audio system, a new one for each start. The position is
 * computed from that system's clock and the voice's start time, not asked of the mixer. What a
 * voice plays is fixed, so seeking or changing the loop while playing replaces it.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Voice.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

void AudioPlayer::SetClip(SharedClip clip) {
  Stop();
  _clip = std::move(clip);
}

void AudioPlayer::SetVolume(float volume) {
  // NaN fails the comparison and becomes 0, as negative values do.
  _volume = volume > 0 ? std::min(volume, 1.0f) : 0;
  if (_voice) _voice->volume = _volume;
}

void AudioPlayer::SetLooping(bool looping) {
  if (looping == _looping) return;
  _looping = looping;
  // The mixer has decoded ahead, perhaps past the end, so it has to begin again from here.
  if (IsPlaying()) PlayFrom(PlaybackTime());
}

void AudioPlayer::Play() { PlayFrom(_cueTime); }

void AudioPlayer::Stop() {
  // The mixer holds its own reference, so letting go of the voice would not silence it; the flag
  // does.
  if (_voice) _voice->stopped = true;
  _voice.reset();
  _cueTime = 0;
}

bool AudioPlayer::IsPlaying() const {
  return _voice && (_voice->looping || Progress() < _clip->Length());
}

float AudioPlayer::PlaybackTime() const {
  // Seven seconds of progress in a looping 3-second clip give 1.
  return IsPlaying() ? static_cast<float>(std::fmod(Progress(), _clip->Length())) : _cueTime;
}

void AudioPlayer::SetPlaybackTime(float seconds) {
  if (!_clip) return;
  seconds = seconds > 0 ? std::min(seconds, _clip->Length()) : 0;
  if (IsPlaying()) {
    PlayFrom(seconds);
  } else {
    _cueTime = seconds;
  }
}

void AudioPlayer::PlayFrom(double seconds) {
  if (!_clip || !IsEnabled() || !Owner().IsActive()) return;
  // This also clears the cue time; `seconds` is a copy and keeps the wanted start.
  Stop();
  if (_clip->LoadData() != AudioClip::LoadResult::Loaded) {
    Log::Error("The clip \"{}\" cannot be loaded", _clip->Name());
    return;
  }
  _voice = std::make_shared<Voice>(_clip->Data(), group, seconds, _looping, _volume);
  _voiceStart = AudioSystem::Current().Now();
  AudioSystem::Current().Start(_voice);
}

double AudioPlayer::Progress() const {
  return _voice->startTime + (AudioSystem::Current().Now() - _voiceStart);
}

}  // namespace engine
