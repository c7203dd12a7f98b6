/*
 * Installs the log handler before logging its own two lines, so that the handler is there to
 * receive them.
 */
#include "app/shell/vantorLogger.h"

#include "app/shell/FileLocations.h"

namespace aurelith {

void vantorLogger::OnStart() {
  myFileLogHandler = LogHandler::Install(_text);
  Log::Info("{}: vantorLogger initialized.", kTAG);
  Log::Info("{}: saving log to {}", kTAG,
            (FileLocations::GetStreamingRoot() / LogHandler::kFileName).string());
}

}  // namespace aurelith
