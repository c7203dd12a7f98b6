#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

/// The sink at the end of the chain: turns every log call into one line of text.
class LineLog final : public LogSink {
 public:
  /// What the line of an exception begins with.
  static constexpr std::string_view kExceptionPrefix = "Exception";

  explicit LineLog(std::function<void(const std::string&)> write) : _write(std::move(write)) {}

  void LogFormat(LogType type, const Object* context, fmt::string_view format,
                 fmt::format_args arguments) override;
  void LogException(const std::exception& exception, const Object* context) override;

 private:
  std::function<void(const std::string&)> _write;
};

}  // namespace engine
