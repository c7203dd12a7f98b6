#include "platform/HttpTransfer.h"

#include <algorithm>
#include <stdexcept>

#include <curl/curl.h>

#include "platform/Text.h"

namespace platform {
namespace {

constexpr int kOk = 200;
constexpr int kNotFound = 404;

/// An address as libcurl understands it. Every piece of a malformed one is empty.
class Address {
 public:
  explicit Address(const std::string& url) : _url(curl_url(), curl_url_cleanup) {
    const std::string text = ReplaceAll(Trim(url), " ", "%20");
    _valid = text.find('\0') == text.npos &&
             curl_url_set(_url.get(), CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
  }

  std::string Get(CURLUPart piece, unsigned flags = 0) const {
    char* text = nullptr;
    if (!_valid || curl_url_get(_url.get(), piece, &text, flags) != CURLUE_OK) return {};
    const std::unique_ptr<char, void (*)(void*)> owner(text, curl_free);
    return text;
  }

 private:
  std::unique_ptr<CURLU, void (*)(CURLU*)> _url;
  bool _valid = false;
};

long Milliseconds(double seconds) { return std::max(1L, static_cast<long>(seconds * 1000)); }

bool IsLoopback(const std::string& host) {
  return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

}  // namespace

HttpTransfer::HttpTransfer(const std::string& url, const std::optional<std::string>& form,
                           const HttpLimits& limits, LongBody longBody)
    : _handle(nullptr, curl_easy_cleanup), _bodyLimit(limits.bodyBytes), _longBody(longBody) {
  const Address address(url);
  _isFile = !form && address.Get(CURLUPART_SCHEME) == "file";
  if (!_isFile && !IsWebAddress(address.Get(CURLUPART_URL))) {
    _response.error = url.empty() ? "The address is empty" : "The address is not valid";
    return;
  }
  std::error_code ignored;
  if (_isFile &&
      !std::filesystem::is_regular_file(address.Get(CURLUPART_PATH, CURLU_URLDECODE), ignored)) {
    _response.status = kNotFound;
    return;
  }

  Configure(address.Get(CURLUPART_URL), limits);
  // A proxy cannot reach this machine's own servers.
  if (IsLoopback(address.Get(CURLUPART_HOST))) curl_easy_setopt(Handle(), CURLOPT_PROXY, "");
  if (form) curl_easy_setopt(Handle(), CURLOPT_COPYPOSTFIELDS, form->c_str());
}

void HttpTransfer::InitializeLibrary() {
  static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
}

void HttpTransfer::Configure(const std::string& url, const HttpLimits& limits) {
  _handle.reset(curl_easy_init());
  CURL* curl = Handle();
  if (!curl) throw std::runtime_error("cannot start a web request");
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, _isFile ? "file" : "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(limits.redirects));
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits.connectSeconds));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Milliseconds(limits.totalSeconds));
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Otherwise a time-out, and quitting, would wait for a name lookup that hangs.
  curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "libcurl/" LIBCURL_VERSION);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
}

std::size_t HttpTransfer::Receive(const char* bytes, std::size_t, std::size_t count,
                                  void* transfer) {
  auto& self = *static_cast<HttpTransfer*>(transfer);
  const std::size_t room = self._bodyLimit - self._response.body.size();
  self._response.body.append(bytes, std::min(count, room));
  self._reachedLimit = self._longBody == LongBody::KeepStart ? count >= room : count > room;
  return self._reachedLimit ? CURL_WRITEFUNC_ERROR : count;
}

void HttpTransfer::Finish(int curlCode) {
  if (curlCode == CURLE_OK || (_reachedLimit && _longBody == LongBody::KeepStart)) {
    long status = kOk;
    if (!_isFile) curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    _response.status = static_cast<int>(status);
  } else {
    _response = {.error = _reachedLimit ? "The answer is too large"
                                        : curl_easy_strerror(static_cast<CURLcode>(curlCode))};
  }
}

}  // namespace platform
