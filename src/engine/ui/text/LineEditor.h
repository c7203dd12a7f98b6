#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/InputEvent.h"

namespace engine {

/// One line of valid UTF-8 with a caret and a selection. Positions are byte offsets, and steps go
/// by whole characters as a reader sees them.
class LineEditor {
 public:
  /// What is typed or pasted beyond this many bytes is dropped.
  static constexpr std::size_t kMaxLength = 20'000;

  const std::string& Text() const { return _text; }
  std::size_t Caret() const { return _caret; }
  std::size_t SelectionStart() const { return std::min(_caret, _mark); }
  std::size_t SelectionEnd() const { return std::max(_caret, _mark); }
  std::string Selection() const;

  /// With `select` the other end of the selection stays where it is.
  void MoveTo(std::size_t position, bool select);
  /// Left, Right, Home or End.
  void Move(platform::Key key, bool select);
  void SelectAll();

  /// In place of the selection. Line breaks and other control characters become spaces.
  void Insert(std::string_view text);
  /// Backspace or Delete.
  void Erase(platform::Key key);

 private:
  std::string _text;
  std::size_t _caret = 0;
  std::size_t _mark = 0;
};

}  // namespace engine
