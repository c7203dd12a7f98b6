#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Http.h"

namespace platform {

/// One request of `Http`, set up as a libcurl handle, and the answer that it collects.
class HttpTransfer {
 public:
  /// What happens when the body is longer than the limit.
  enum class LongBody { Fail, KeepStart };

  /// A POST when there is a `form`, else a GET.
  HttpTransfer(const std::string& url, const std::optional<std::string>& form,
               const HttpLimits& limits, LongBody longBody = LongBody::Fail);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  /// Readies libcurl for the whole process.
  static void InitializeLibrary();

  /// The handle to perform; null when the address alone has settled the response.
  void* Handle() const { return _handle.get(); }
  /// Settles the response from the code with which the handle ended.
  void Finish(int curlCode);
  const HttpResponse& Response() const { return _response; }

 private:
  void Configure(const std::string& url, const HttpLimits& limits);
  static std::size_t Receive(const char* bytes, std::size_t, std::size_t count, void* transfer);

  std::unique_ptr<void, void (*)(void*)> _handle;
  std::size_t _bodyLimit;
  LongBody _longBody;
  bool _isFile = false;
  bool _reachedLimit = false;
  HttpResponse _response;
};

}  // namespace platform
