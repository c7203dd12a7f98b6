#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/Voice.h"

namespace engine {

/// Opens the sound device and feeds it on a thread of its own, so that neither holds up a frame
/// and a slow frame leaves no gap. Without a device it drops what it is given.
class MixerThread {
 public:
  MixerThread();
  ~MixerThread();

  void Add(std::shared_ptr<const Voice> voice);

 private:
  void Run();

  std::mutex _mutex;
  std::condition_variable _wake;
  std::vector<std::shared_ptr<const Voice>> _arrivals;
  bool _stopping = false;
  std::thread _thread;
};

}  // namespace engine
