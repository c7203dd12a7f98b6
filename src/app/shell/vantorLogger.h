#pragma once

#include <memory>

#include "app/shell/LogHandler.h"
#include "engine/core/Component.h"

namespace aurelith {

/// Starts the log file when the first frame starts.
class vantorLogger : public engine::Single<vantorLogger> {
 public:
  static constexpr const char* kTAG = "vantorLogger";

  /// A label that collects the log, or none.
  engine::Ref<engine::Text> _text;

 private:
  void OnStart() override;

  std::shared_ptr<LogHandler> myFileLogHandler;
};

}  // namespace aurelith
