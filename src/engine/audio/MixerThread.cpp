/*
 * Runs a mixer on its own thread. `Add` and the destructor leave their news under the mutex and
 * wake `Run`, which takes the arrivals and then feeds the mixer outside the lock.
 */
#include "engine/audio/MixerThread.h"

#include <chrono>
#include <utility>

#include "engine/audio/Mixer.h"

namespace engine {
namespace {

/// Short enough to pass on every step of a fade.
constexpr std::chrono::duration<double> kFeedInterval = std::chrono::milliseconds(8);

}  // namespace

// `_thread` is declared last, so the members that `Run` uses exist before it starts.
MixerThread::MixerThread() : _thread([this] { Run(); }) {}

MixerThread::~MixerThread() {
  {
    const std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_one();
  _thread.join();
}

void MixerThread::Add(std::shared_ptr<const Voice> voice) {
  const std::lock_guard lock(_mutex);
  _arrivals.push_back(std::move(voice));
  _wake.notify_one();
}

void MixerThread::Run() {
  const std::unique_ptr<Mixer> mixer = Mixer::OpenDevice();
  const auto hasNews = [this] { return _stopping || !_arrivals.empty(); };
  while (true) {
    std::unique_lock lock(_mutex);
    if (!mixer || mixer->IsIdle()) _wake.wait(lock, hasNews);
    const bool wokenEarly = _wake.wait_for(lock, kFeedInterval, hasNews);
    if (_stopping) return;
    const auto arrivals = std::exchange(_arrivals, {});
    lock.unlock();

    if (!mixer) continue;
    for (const auto& voice : arrivals) mixer->Add(voice);
    // An early wake-up counts as no time, so a stopped voice's release can only last longer, not
    // be cut short.
    mixer->Feed(wokenEarly ? 0 : kFeedInterval.count());
  }
}

}  // namespace engine
