#pragma once

#include <memory>

#include "app/Engine.h"
#include "engine/core/Ref.h"
#include "platform/Files.h"

namespace engine {
class Text;
}

namespace aurelith {

/// Copies every log line to a file in the data folder and to an optional label, and hands it on to
/// the handler that was installed before. Exceptions are only handed on.
class LogHandler final : public LogSink {
 public:
  static constexpr const char* kFileName = "MyLogs.txt";
  /// The label keeps the newest lines that fit into this many bytes.
  static constexpr std::size_t kLabelCapacity = 6000;

  /// Installs the run's one handler, which starts a fresh file. When the main scene asks again
  /// after a reload, that handler stays and takes the new label.
  static std::shared_ptr<LogHandler> Install(Ref<Text> text);

  /// Use `Install`.
  LogHandler();

  void LogFormat(LogType type, const Object* context, fmt::string_view format,
                 fmt::format_args arguments) override;
  void LogException(const std::exception& exception, const Object* context) override;

 private:
  void WriteToFile(const std::string& message);

  platform::LineFile m_FileStream;
  std::shared_ptr<LogSink> m_DefaultLogHandler = Log::Handler();
  Ref<Text> _text;
  bool _reportedFailure = false;
};

}  // namespace aurelith
