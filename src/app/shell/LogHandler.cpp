/*
 * Sits in front of the log handler that was there before. Each formatted message is cleaned to
 * valid UTF-8, added to the label if there is one and written to the file, and the original format
 * and arguments then go on to the earlier handler.
 */
#include "app/shell/LogHandler.h"

#include <utility>

#include "engine/core/Outside.h"
#include "engine/ui/Text.h"
#include "platform/Text.h"

namespace aurelith {

namespace {

std::string NewestLines(std::string lines) {
  if (lines.size() <= LogHandler::kLabelCapacity) return lines;
  const std::size_t excess = lines.size() - LogHandler::kLabelCapacity;
  // With 6010 bytes the excess is 10 and the search starts at index 9, so a newline there puts the
  // cut exactly at 10 and keeps 6000 bytes. LogFormat ends the text with a newline, so one is
  // found.
  const std::size_t lineStart = lines.find('\n', excess - 1) + 1;
  // Of a line that is too long by itself, the end is kept.
  return lines.erase(0, lineStart < lines.size() ? lineStart : excess);
}

}  // namespace

std::shared_ptr<LogHandler> LogHandler::Install(Ref<Text> text) {
  // Reusing the installed handler keeps it from being wrapped in a second one, which would write
  // each line twice.
  auto handler = std::dynamic_pointer_cast<LogHandler>(Log::Handler());
  if (!handler) handler = std::make_shared<LogHandler>();
  handler->_text = std::move(text);
  Log::SetHandler(handler);
  return handler;
}

LogHandler::LogHandler() : m_FileStream(Outside::DataFolder() / kFileName) {}

void LogHandler::LogFormat(LogType type, const Object* context, fmt::string_view format,
                           fmt::format_args arguments) {
  const std::string message = platform::ValidUtf8(fmt::vformat(format, arguments));
  if (_text) _text->SetText(NewestLines(_text->GetText() + message + '\n'));
  WriteToFile(message);
  m_DefaultLogHandler->LogFormat(type, context, format, arguments);
}

void LogHandler::LogException(const std::exception& exception, const Object* context) {
  m_DefaultLogHandler->LogException(exception, context);
}

void LogHandler::WriteToFile(const std::string& message) {
  // The first failure sets the flag and goes on to the warning, later ones return here. The
  // warning goes straight to the earlier handler, because LogFormat would try the file again.
  if (m_FileStream.Append(message) || std::exchange(_reportedFailure, true)) return;
  m_DefaultLogHandler->LogFormat(LogType::Warning, nullptr, "{} cannot be written",
                                 fmt::make_format_args(kFileName));
}

}  // namespace aurelith
