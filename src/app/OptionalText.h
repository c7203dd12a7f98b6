#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace aurelith {

/// A text that may be unset, which is not the same as empty: a field whose column a table lacks is
/// unset, and the playlist file keeps the difference.
///
/// Unset reads as the empty text but equals no text, not even the empty one. Copies share their
/// characters, which never change.
class OptionalText {
 public:
  OptionalText() = default;
  OptionalText(std::string text) : _text(std::make_shared<const std::string>(std::move(text))) {}
  OptionalText(std::string_view text) : OptionalText(std::string(text)) {}
  OptionalText(const char* text) : OptionalText(std::string(text)) {}

  bool IsSet() const { return _text != nullptr; }

  /// Whether it is unset or has no characters.
  bool IsEmpty() const { return Text().empty(); }

  const std::string& Text() const { return _text ? *_text : kNothing; }
  operator const std::string&() const { return Text(); }
  operator std::string_view() const { return Text(); }

  bool operator==(const OptionalText& other) const {
    return IsSet() == other.IsSet() && Text() == other.Text();
  }
  bool operator==(std::string_view text) const { return IsSet() && Text() == text; }
  bool operator==(const std::string& text) const { return IsSet() && Text() == text; }
  bool operator==(const char* text) const { return IsSet() && Text() == text; }

 private:
  static inline const std::string kNothing;

  std::shared_ptr<const std::string> _text;
};

}  // namespace aurelith
