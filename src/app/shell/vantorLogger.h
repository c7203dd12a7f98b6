#pragma once

#include <memory>

#include "app/Engine.h"
#include "app/shell/LogHandler.h"

namespace aurelith {

/// Starts the log file when the first frame starts.
class vantorLogger : public Single<vantorLogger> {
 public:
  static constexpr const char* kTAG = "vantorLogger";

  /// A label that collects the log, or none.
  Ref<Text> _text;

 private:
  void OnStart() override;

  std::shared_ptr<LogHandler> myFileLogHandler;
};

}  // namespace aurelith
