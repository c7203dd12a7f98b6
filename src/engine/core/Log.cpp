/*
 * Keeps one process-wide sink and forwards log calls to it.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

#include "engine/core/LineLog.h"

namespace engine::Log {
namespace {

std::shared_ptr<LogSink>& Installed() {
  // Built on first use, so logging works even while other static objects are still being
  // initialised.
  static std::shared_ptr<LogSink> sink = std::make_shared<LineLog>(
      [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
  return sink;
}

}  // namespace

// Returns a shared copy, so a sink that is replaced during its own call lives until that call
// returns.
std::shared_ptr<LogSink> Handler() { return Installed(); }

void SetHandler(std::shared_ptr<LogSink> sink) { Installed() = std::move(sink); }

void Write(LogType type, fmt::string_view format, fmt::format_args arguments) {
  Handler()->LogFormat(type, nullptr, format, arguments);
}

void Exception(const std::exception& exception, const Object* context) {
  Handler()->LogException(exception, context);
}

}  // namespace engine::Log
