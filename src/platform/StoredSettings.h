#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// Integers and texts that outlast a run, by key. Keys and texts may hold any bytes. A key holds
/// one value: asking for it as the other type gives the fallback.
class StoredSettings {
 public:
  using ProblemReport = std::function<void(const std::string& line)>;

  /// Reads `file`. A damaged one reads as empty and is set aside. That, and every failed save, is
  /// told to `report`.
  explicit StoredSettings(std::filesystem::path file, ProblemReport report = {});

  bool Has(std::string_view key) const { return _values.contains(key); }
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetText(std::string_view key, std::string_view fallback = {}) const;

  /// Changes stay in memory until the next save.
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

  /// Replaces the file atomically. On failure it returns false, and the changes remain unsaved.
  bool Save();
  bool SaveIfChanged() { return !_changed || Save(); }

 private:
  using Value = std::variant<int, std::string>;

  void Set(std::string_view key, Value value);
  bool Decode(std::string_view text);
  std::string Encode() const;
  void Report(const std::string& line) const;

  std::filesystem::path _file;
  ProblemReport _report;
  std::map<std::string, Value, std::less<>> _values;
  bool _changed = false;
};

}  // namespace platform
