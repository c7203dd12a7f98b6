/*
 * Sends voice lines, given by name, file or clip, to the streaming loader. Each accepted request
 * also runs BeginLine, which ends a running stop fade, restores the volume and raises the count
 * that LinesBegun reports.
 */
#include "app/playback/VoiceAudioManager.h"

#include "app/catalogue/ActivationData.h"
#include "app/playback/AudioStreamingUtil.h"

namespace aurelith {

void VoiceAudioManager::PlayAudio(const std::string& name, float delay) {
  if (!Audio()) return;
  Instance().OnStop();
  // Checked after the stop, so an empty name silences the voice without counting as a new line.
  if (name.empty()) return;
  AudioStreamingUtil::LoadAudioClip(name + AudioStreamingUtil::kClipExtension, *Audio(), delay);
  Instance().BeginLine();
}

void VoiceAudioManager::PlayAudio(const std::optional<std::string>& fileName, bool looping,
                                  float delay) {
  if (!Audio() || !fileName) return;
  Instance().BeginLine();
  AudioStreamingUtil::LoadAudioClip(*fileName, *Audio(), delay);
  Audio()->SetLooping(looping);
}

void VoiceAudioManager::PlayAudio(const SharedClip& clip) {
  if (!Audio() || !clip) return;
  Instance().BeginLine();
  AudioStreamingUtil::LoadAudioClip(clip, *Audio(), 0);
}

void VoiceAudioManager::PlayActivation(const ActivationData& activation, float delay) {
  PlayAudio(activation.Name.Text() + "_voiceText.ogg", /*looping=*/false, delay);
}

void VoiceAudioManager::BeginLine() {
  // A fade still under way would otherwise go on to stop the new line.
  FinishStopFade();
  _audio->SetVolume(_volumeLevel);
  ++_linesBegun;
}

}  // namespace aurelith
