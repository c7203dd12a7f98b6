#pragma once

#include <string>

namespace platform {

/// How a request ended: with a whole answer of any status, or with an `error` and neither status
/// nor body.
struct HttpResponse {
  int status = 0;
  std::string body;
  std::string error;

  bool Answered() const { return error.empty(); }
  /// Answered with a status from 200 to 299.
  bool Succeeded() const { return Answered() && status >= 200 && status <= 299; }

  /// Why the request did not succeed, for a log line; empty when it did.
  std::string Failure() const {
    if (!Answered()) return error;
    return Succeeded() ? "" : "The server answered with status " + std::to_string(status);
  }
};

}  // namespace platform
