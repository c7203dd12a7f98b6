#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

namespace speech {

/// Speaks queued UTF-8 texts one after the other, on a thread of its own. At most one may exist.
class Speaker {
 public:
  /// Throws `std::runtime_error` when there is no voice data or no sound device.
  Speaker();
  /// Breaks off in mid-sentence.
  ~Speaker();

  void Add(std::string text);
  /// Drops the texts that have not been begun.
  void Clear();
  std::string Status();

 private:
  struct SoundDevice {
    explicit SoundDevice(int rate);
    ~SoundDevice();
    std::uint32_t id = 0;
  };

  void Run();
  void Say(const std::string& text);
  /// Plays samples; false when the synthesis should end.
  bool Play(const short* samples, int count);
  /// Waits until no more than `bytes` are left to play.
  void WaitForDevice(std::uint32_t bytes);

  SoundDevice _device;

  std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<std::string> _queue;
  bool _speaking = false;
  std::atomic<bool> _stopping = false;
  std::thread _thread;
};

}  // namespace speech
