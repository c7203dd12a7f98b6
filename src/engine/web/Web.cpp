/*
 * Passes web requests on to the current `Web`'s `platform::Http` and decides what a response does
 * when it arrives. A callback goes through `Guarding`, while a returned `WebRequest` is filled in
 * place through `Filling`.
 */
#include "engine/web/Web.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

platform::Http::Completion Guarding(Web::Completion completion) {
  return [completion = std::move(completion)](const WebResponse& response) {
    Guarded([&] { completion(response); });
  };
}

}  // namespace

void Web::Get(const std::string& url, Completion completion) {
  Current()._http.Get(url, Guarding(std::move(completion)));
}

WebRequest Web::Get(const std::string& url) {
  WebRequest request;
  Current()._http.Get(url, Filling(request));
  return request;
}

WebRequest Web::Post(const std::string& url, const platform::FormFields& form) {
  WebRequest request;
  Current()._http.Post(url, form, Filling(request));
  return request;
}

void Web::Download(const std::string& url, std::filesystem::path target,
                   const Completion& completion) {
  // The last argument lets the transfer ask whether the callback still converts to true, which
  // decides if `target` may be replaced.
  Current()._http.Download(url, std::move(target), Guarding(completion),
                           [completion] { return static_cast<bool>(completion); });
}

WebResponse Web::GetBlocking(const std::string& url, double timeoutSeconds, std::size_t maxBytes) {
  return Current()._http.GetBlocking(url, timeoutSeconds, maxBytes);
}

platform::Http::Completion Web::Filling(const WebRequest& request) {
  // Copying the shared pointer keeps the slot alive even if the caller has dropped its
  // `WebRequest`.
  return [slot = request._response](const WebResponse& response) { *slot = response; };
}

}  // namespace engine
