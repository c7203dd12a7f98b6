#pragma once

#include <memory>
#include <optional>

#include "engine/core/Routine.h"
#include "platform/HttpResponse.h"

namespace engine {

using WebResponse = platform::HttpResponse;

/// A request that is under way, for a routine to wait on:
///
///     const WebRequest request = Web::Get(url);
///     co_await request.Done();
///     if (request.Response().Succeeded()) ...
class WebRequest {
 public:
  bool IsDone() const { return _response->has_value(); }
  Routine Done() const {
    return Until([request = *this] { return request.IsDone(); });
  }

  /// Throws before it is done.
  const WebResponse& Response() const { return _response->value(); }

 private:
  friend class Web;

  std::shared_ptr<std::optional<WebResponse>> _response =
      std::make_shared<std::optional<WebResponse>>();
};

}  // namespace engine
