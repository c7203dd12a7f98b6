/*
 * Checks the scheme before the device is asked, so other addresses never reach the browser; either
 * failure is logged and not reported to the caller.
 */
#include "app/shell/WebPage.h"

#include "app/Engine.h"
#include "engine/core/Outside.h"
#include "platform/Device.h"
#include "platform/Url.h"

namespace aurelith {

void OpenWebPage(const std::string& url) {
  if (!platform::IsWebAddress(url)) {
    Log::Warning("Not opening \"{}\": it is not an http or https address", url);
  } else if (!Outside::Device().OpenInBrowser(url)) {
    Log::Warning("No browser could be started for {}", url);
  }
}

}  // namespace aurelith
