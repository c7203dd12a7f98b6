#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Service.h"
#include "engine/web/WebRequest.h"
#include "platform/Http.h"

namespace engine {

/// The app's web requests, under the rules of `platform::Http`. A completion runs at the start of
/// a later frame, and only while its owner lives.
class Web : public Service<Web> {
 public:
  using Completion = Callback<const WebResponse&>;

  explicit Web(platform::HttpLimits limits = {}) : _http(limits) {}

  static void Get(const std::string& url, Completion completion);
  static WebRequest Get(const std::string& url);
  static WebRequest Post(const std::string& url, const platform::FormFields& form);

  /// Replaces `target` atomically if the response has `Succeeded` and the completion's owner still
  /// lives, and otherwise leaves it alone.
  static void Download(const std::string& url, std::filesystem::path target,
                       const Completion& completion);

  /// Holds the main thread until the status and the first `maxBytes` of the body are there.
  static WebResponse GetBlocking(const std::string& url, double timeoutSeconds,
                                 std::size_t maxBytes);

  /// Runs the completions that are due, once a frame.
  void Poll() { _http.Poll(); }

  std::size_t PendingCount() const { return _http.PendingCount(); }
  /// For a simulated clock: waits, in real time, until `Poll` would complete every request.
  bool WaitForPending(double timeoutSeconds) const { return _http.WaitForPending(timeoutSeconds); }

 private:
  static platform::Http::Completion Filling(const WebRequest& request);

  platform::Http _http;
};

}  // namespace engine
