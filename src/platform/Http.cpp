#include "platform/Http.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include <curl/curl.h>

#include "platform/Files.h"
#include "platform/HttpTransfer.h"

namespace platform {
namespace {

struct Job {
  std::unique_ptr<HttpTransfer> transfer;
  Http::Completion completion;
};

}  // namespace

/// Carries jobs from the main thread through libcurl and back. Completions are only ever run and
/// destroyed on the main thread.
class Http::Worker {
 public:
  Worker() : _multi(curl_multi_init(), curl_multi_cleanup), _thread([this] { Run(); }) {}

  ~Worker() {
    {
      const std::lock_guard lock(_mutex);
      _stopping = true;
    }
    curl_multi_wakeup(_multi.get());
    _thread.join();
    for (const auto& [handle, job] : _running) curl_multi_remove_handle(_multi.get(), handle);
  }

  void Start(Job job) {
    const std::lock_guard lock(_mutex);
    ++_pending;
    (job.transfer->Handle() ? _waiting : _ended).push_back(std::move(job));
    curl_multi_wakeup(_multi.get());
  }

  std::optional<Job> TakeEnded() {
    const std::lock_guard lock(_mutex);
    if (_ended.empty()) return {};
    Job job = std::move(_ended.front());
    _ended.pop_front();
    --_pending;
    return job;
  }

  /// Only the main thread changes this count.
  std::size_t PendingCount() const { return _pending; }

  bool WaitForPending(double timeoutSeconds) {
    std::unique_lock lock(_mutex);
    return _jobEnded.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                              [this] { return _ended.size() == _pending; });
  }

 private:
  void Run() {
    // libcurl shortens the wait whenever a transfer needs it.
    constexpr int kLongestWaitMs = 60'000;
    while (AdmitWaiting()) {
      int stillRunning = 0;
      curl_multi_perform(_multi.get(), &stillRunning);
      CollectEnded();
      curl_multi_poll(_multi.get(), nullptr, 0, kLongestWaitMs, nullptr);
    }
  }

  /// False when it is time to stop.
  bool AdmitWaiting() {
    const std::lock_guard lock(_mutex);
    if (_stopping) return false;
    for (Job& job : _waiting) {
      CURL* handle = job.transfer->Handle();
      curl_multi_add_handle(_multi.get(), handle);
      _running.emplace(handle, std::move(job));
    }
    _waiting.clear();
    return true;
  }

  void CollectEnded() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi.get(), &left)) {
      auto entry = _running.extract(message->easy_handle);
      entry.mapped().transfer->Finish(message->data.result);
      curl_multi_remove_handle(_multi.get(), entry.key());

      const std::lock_guard lock(_mutex);
      _ended.push_back(std::move(entry.mapped()));
      _jobEnded.notify_all();
    }
  }

  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi;
  std::map<CURL*, Job> _running;  ///< The worker thread's own.
  std::size_t _pending = 0;

  std::mutex _mutex;  ///< Guards the members below.
  std::condition_variable _jobEnded;
  std::deque<Job> _waiting;
  std::deque<Job> _ended;
  bool _stopping = false;

  std::thread _thread;
};

Http::Http(HttpLimits limits) : _limits(limits) {
  HttpTransfer::InitializeLibrary();
  _worker = std::make_unique<Worker>();
}

Http::~Http() = default;

void Http::Get(const std::string& url, Completion completion) {
  _worker->Start(
      {std::make_unique<HttpTransfer>(url, std::nullopt, _limits), std::move(completion)});
}

void Http::Post(const std::string& url, const FormFields& form, Completion completion) {
  _worker->Start(
      {std::make_unique<HttpTransfer>(url, EncodeForm(form), _limits), std::move(completion)});
}

void Http::Download(const std::string& url, std::filesystem::path target, Completion completion,
                    std::function<bool()> isWanted) {
  Get(url, [target = std::move(target), completion = std::move(completion),
            isWanted = std::move(isWanted)](const HttpResponse& response) {
    if (isWanted && !isWanted()) return;
    try {
      if (response.Succeeded()) WriteFileAtomically(target, response.body);
    } catch (const std::system_error& error) {
      completion({.error = error.what()});
      return;
    }
    completion(response);
  });
}

HttpResponse Http::GetBlocking(const std::string& url, double timeoutSeconds,
                               std::size_t maxBytes) const {
  HttpLimits limits = _limits;
  limits.totalSeconds = timeoutSeconds;
  limits.bodyBytes = maxBytes;
  HttpTransfer transfer(url, std::nullopt, limits, HttpTransfer::LongBody::KeepStart);
  if (transfer.Handle()) transfer.Finish(curl_easy_perform(transfer.Handle()));
  return transfer.Response();
}

void Http::Poll() {
  // Bounded, so that a completion which keeps starting requests cannot hold the frame.
  for (std::size_t left = PendingCount(); left > 0; --left) {
    const std::optional<Job> job = _worker->TakeEnded();
    if (!job) return;
    job->completion(job->transfer->Response());
  }
}

std::size_t Http::PendingCount() const { return _worker->PendingCount(); }

bool Http::WaitForPending(double timeoutSeconds) const {
  return _worker->WaitForPending(timeoutSeconds);
}

}  // namespace platform
