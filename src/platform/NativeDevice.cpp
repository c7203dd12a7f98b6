#include "platform/NativeDevice.h"

#include <chrono>
#include <cstdio>

#include <SDL.h>

#include "platform/Url.h"

namespace platform {

DateTime NativeDevice::UtcNow() const {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return DateTime::UnixEpoch() + TimeSpan{std::chrono::duration_cast<Ticks>(sinceEpoch).count()};
}

bool NativeDevice::OpenInBrowser(const std::string& url) {
  return IsWebAddress(url) && SDL_OpenURL(url.c_str()) == 0;
}

void NativeDevice::RequestPermission([[maybe_unused]] const std::string& name) {
#if defined(__ANDROID__)
  SDL_AndroidRequestPermission(name.c_str());
#endif
}

void NativeDevice::WriteLog(std::string_view line) {
  const std::string text(line);
  if (IsMobile(Kind())) {
    SDL_Log("%s", text.c_str());
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

}  // namespace platform
