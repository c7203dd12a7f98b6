#include "platform/StoredSettings.h"

#include <system_error>

#include <fmt/core.h>

#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/Url.h"

namespace platform {
namespace {

// Between these lines each value is one line, "int KEY NUMBER" or "text KEY TEXT", with keys and
// texts percent-encoded. The last line shows that the file was not cut short.
constexpr std::string_view kFirstLine = "settings 1";
constexpr std::string_view kLastLine = "end";

}  // namespace

StoredSettings::StoredSettings(std::filesystem::path file, ProblemReport report)
    : _file(std::move(file)), _report(std::move(report)) {
  if (!FileExists(_file) || Decode(ReadFile(_file).value_or(""))) return;
  _values.clear();
  const auto kept = SetAside(_file);
  Report(fmt::format("The stored settings are damaged; {}",
                     kept ? "set aside as " + kept->string() : "they could not be set aside"));
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
  const auto found = _values.find(key);
  const int* value = found == _values.end() ? nullptr : std::get_if<int>(&found->second);
  return value ? *value : fallback;
}

std::string StoredSettings::GetText(std::string_view key, std::string_view fallback) const {
  const auto found = _values.find(key);
  const auto* value = found == _values.end() ? nullptr : std::get_if<std::string>(&found->second);
  return value ? *value : std::string(fallback);
}

bool StoredSettings::Save() {
  try {
    WriteFileAtomically(_file, Encode());
  } catch (const std::system_error& error) {
    Report(fmt::format("The stored settings were not saved: {}", error.what()));
    return false;
  }
  _changed = false;
  return true;
}

void StoredSettings::Set(std::string_view key, Value value) {
  const auto [entry, added] = _values.try_emplace(std::string(key));
  _changed = _changed || added || entry->second != value;
  entry->second = std::move(value);
}

bool StoredSettings::Decode(std::string_view text) {
  const auto lines = SplitLines(text);
  if (lines.empty() || lines.front() != kFirstLine || lines.back() != kLastLine) return false;
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    const auto cells = Split(lines[i], ' ');
    if (cells.size() != 3) return false;
    Value& value = _values[UrlUnescape(cells[1])];
    if (cells[0] == "text") {
      value = UrlUnescape(cells[2]);
    } else if (const auto number = ParseInt(cells[2]); number && cells[0] == "int") {
      value = *number;
    } else {
      return false;
    }
  }
  return true;
}

std::string StoredSettings::Encode() const {
  std::string text = fmt::format("{}\n", kFirstLine);
  for (const auto& [key, value] : _values) {
    const int* number = std::get_if<int>(&value);
    text += number ? fmt::format("int {} {}\n", UrlEscape(key), *number)
                   : fmt::format("text {} {}\n", UrlEscape(key),
                                 UrlEscape(std::get<std::string>(value)));
  }
  return text + fmt::format("{}\n", kLastLine);
}

void StoredSettings::Report(const std::string& line) const {
  if (_report) _report(line);
}

}  // namespace platform
