/*
 * Speaks texts on a worker thread, which takes them from a queue, has eSpeak NG synthesize them
 * and passes the samples to an SDL device. The mutex guards the queue and the speaking flag but is
 * released during speech, so that callers can add, clear or ask for the status meanwhile. The
 * stopping flag is atomic because the playing code reads it without the lock.
 */
#include "Speaker.h"

#include <chrono>
#include <stdexcept>

#include <SDL.h>
#include <espeak-ng/espeak_ng.h>

namespace speech {
namespace {

constexpr const char* kVoice = "en-us";
constexpr Uint16 kDeviceBufferFrames = 1024;

/// The synthesis runs about a second ahead of the sound, however long the text is.
constexpr std::uint32_t kLeadBytes = 44'100;
constexpr std::chrono::milliseconds kDevicePollInterval{20};

/// Starts eSpeak NG so that it hands over its samples, and returns their rate. It is started once
/// and never ended, because ending it for a second time in one process hangs.
int StartSynthesizer() {
  // The outcome is kept for the whole process: after a failure, later calls throw without trying
  // again.
  static const bool started = [] {
    espeak_ng_InitializePath(nullptr);
    return espeak_ng_Initialize(nullptr) == ENS_OK &&
           espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) == ENS_OK &&
           espeak_ng_SetVoiceByName(kVoice) == ENS_OK;
  }();
  if (!started) throw std::runtime_error("No voice data");
  return espeak_ng_GetSampleRate();
}

}  // namespace

Speaker::SoundDevice::SoundDevice(int rate) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error("No sound device");
  const SDL_AudioSpec format{
      .freq = rate, .format = AUDIO_S16SYS, .channels = 1, .samples = kDeviceBufferFrames};
  // With no callback, the device plays what SDL_QueueAudio gives it. Allowing no changes makes SDL
  // convert from this format where the hardware differs.
  id = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (id == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error("No sound device");
  }
  SDL_PauseAudioDevice(id, 0);
}

Speaker::SoundDevice::~SoundDevice() {
  SDL_CloseAudioDevice(id);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The thread is the last member, so all that Run uses exists before it starts.
Speaker::Speaker() : _device(StartSynthesizer()), _thread(&Speaker::Run, this) {}

Speaker::~Speaker() {
  {
    // Setting the flag under the lock keeps the worker from missing the wake-up between its check
    // and its wait, which would hang the join.
    const std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _changed.notify_one();
  _thread.join();
}

void Speaker::Add(std::string text) {
  const std::lock_guard lock(_mutex);
  _queue.push_back(std::move(text));
  _changed.notify_one();
}

void Speaker::Clear() {
  const std::lock_guard lock(_mutex);
  _queue.clear();
}

std::string Speaker::Status() {
  const std::lock_guard lock(_mutex);
  if (!_speaking && _queue.empty()) return "Ready";
  return "Speaking, " + std::to_string(_queue.size()) + " waiting";
}

void Speaker::Run() {
  // A plain function pointer cannot capture `this`. The pointer that Say hands to the synthesis
  // comes back as `user_data`; returning 1 ends the synthesis.
  espeak_SetSynthCallback([](short* samples, int count, espeak_EVENT* events) {
    return static_cast<Speaker*>(events->user_data)->Play(samples, count) ? 0 : 1;
  });

  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] { return _stopping || !_queue.empty(); });
    if (_stopping) return;
    // Once off the queue, the text is out of Clear's reach and is spoken to its end unless the
    // speaker is stopping.
    const std::string text = std::move(_queue.front());
    _queue.pop_front();
    _speaking = true;
    lock.unlock();
    Say(text);
    lock.lock();
    _speaking = false;
  }
}

void Speaker::Say(const std::string& text) {
  // The size counts the terminating zero.
  espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                       espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, this);
  // Keeps the status at "Speaking" until the queued sound has drained.
  WaitForDevice(0);
}

bool Speaker::Play(const short* samples, int count) {
  if (samples) SDL_QueueAudio(_device.id, samples, static_cast<Uint32>(count) * sizeof(short));
  // Holding the callback here slows the synthesis to the pace of the sound. 44,100 bytes are
  // 22,050 samples of two bytes, one second at 22,050 samples a second.
  WaitForDevice(kLeadBytes);
  return !_stopping;
}

void Speaker::WaitForDevice(std::uint32_t bytes) {
  while (!_stopping && SDL_GetQueuedAudioSize(_device.id) > bytes) {
    std::this_thread::sleep_for(kDevicePollInterval);
  }
}

}  // namespace speech
