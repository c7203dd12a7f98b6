#include "app/shell/vantorLogger.h"

#include "engine/core/Outside.h"

namespace aurelith {

using namespace engine;

void vantorLogger::OnStart() {
  myFileLogHandler = LogHandler::Install(_text);
  Log::Info("{}: vantorLogger initialized.", kTAG);
  Log::Info("{}: saving log to {}", kTAG, (Outside::DataFolder() / LogHandler::kFileName).string());
}

}  // namespace aurelith
