/*
 * Formats log calls into strings for the `_write` callback; the log type is dropped, and the
 * object's name is used only for exceptions.
 */
#include "engine/core/LineLog.h"

#include "engine/core/Object.h"

namespace engine {

void LineLog::LogFormat(LogType, const Object*, fmt::string_view format,
                        fmt::format_args arguments) {
  _write(fmt::vformat(format, arguments));
}

void LineLog::LogException(const std::exception& exception, const Object* context) {
  const std::string place = context ? " in \"" + context->Name() + '"' : "";
  _write(fmt::format("{}{}: {}", kExceptionPrefix, place, exception.what()));
}

}  // namespace engine
