#pragma once

#include <exception>
#include <memory>

#include <fmt/core.h>

namespace engine {

class Object;

enum class LogType { Message, Warning, Error };

/// Receives every log call. `context` is the object that a line is about, or null.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void LogFormat(LogType type, const Object* context, fmt::string_view format,
                         fmt::format_args arguments) = 0;
  virtual void LogException(const std::exception& exception, const Object* context) = 0;
};

/// Main thread only. Until another sink is installed, lines go to the standard error stream.
namespace Log {

std::shared_ptr<LogSink> Handler();
void SetHandler(std::shared_ptr<LogSink> sink);

void Write(LogType type, fmt::string_view format, fmt::format_args arguments);
void Exception(const std::exception& exception, const Object* context = nullptr);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
  Write(LogType::Message, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
  Write(LogType::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
  Write(LogType::Error, format, fmt::make_format_args(arguments...));
}

}  // namespace Log

/// Runs one operation of the app. An exception that leaves it is logged and ends it alone.
/// Returns whether it ran to its end.
template <class Operation>
bool Guarded(Operation&& operation, const Object* context = nullptr) {
  try {
    operation();
    return true;
  } catch (const std::exception& exception) {
    Log::Exception(exception, context);
    return false;
  }
}

}  // namespace engine
