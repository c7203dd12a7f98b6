#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/HttpResponse.h"
#include "platform/Url.h"

namespace platform {

/// What a request may cost before it fails. Times are real seconds.
struct HttpLimits {
  double connectSeconds = 15;
  double totalSeconds = 60;
  std::size_t bodyBytes = std::size_t{32} << 20;
  int redirects = 8;
};

/// Web requests. They run on a thread of their own; every completion runs inside `Poll`, never
/// inside the call that started it. TLS is verified, redirects lead only to http and https, and a
/// body that is cut off is an error. An empty or malformed address fails without sending. A GET of
/// a file:// address answers 200, or 404 when there is no such file.
class Http {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  explicit Http(HttpLimits limits = {});
  /// Abandons the requests that are under way, without their completions and without waiting.
  ~Http();

  void Get(const std::string& url, Completion completion);
  void Post(const std::string& url, const FormFields& form, Completion completion);
  /// A GET whose body, when it succeeds, atomically replaces `target` just before the completion.
  /// In every other case `target` is left alone. A failed write is reported as an error. When
  /// `isWanted` is given and returns false by then, the download is dropped with its completion.
  void Download(const std::string& url, std::filesystem::path target, Completion completion,
                std::function<bool()> isWanted = {});

  /// Waits on the calling thread for the status and the first `maxBytes` of the body.
  HttpResponse GetBlocking(const std::string& url, double timeoutSeconds,
                           std::size_t maxBytes) const;

  /// Runs the completions of the requests that have ended. When one throws, the next call runs
  /// the others.
  void Poll();

  /// How many requests have not had their completion yet.
  std::size_t PendingCount() const;
  /// Waits until every pending request has ended, so that `Poll` completes them all; false when
  /// `timeoutSeconds` passed first.
  bool WaitForPending(double timeoutSeconds) const;

 private:
  class Worker;
  HttpLimits _limits;
  std::unique_ptr<Worker> _worker;
};

}  // namespace platform
