/*
 * Edits a single line by turning every change of its text into one replacement of the selection,
 * which lies between caret and mark and is empty when they are equal. Erasing first selects a
 * neighbouring character if nothing is selected, then inserts nothing, so the caret and the length
 * are settled in one place.
 */
#include "engine/ui/text/LineEditor.h"

#include "engine/ui/text/Breaks.h"
#include "platform/Text.h"

namespace engine {
namespace {

using platform::Key;

std::string AsOneLine(std::string_view text) {
  // Pairs go first, so that "\r\n" ends up as one space and not two.
  std::string line = platform::ValidUtf8(platform::ReplaceAll(text, "\r\n", "\n"));
  for (const char* separator : {"\u0085", "\u2028", "\u2029"}) {
    line = platform::ReplaceAll(line, separator, " ");
  }
  const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == 0x7f; };
  std::replace_if(line.begin(), line.end(), isControl, ' ');
  return line;
}

}  // namespace

std::string LineEditor::Selection() const {
  return _text.substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void LineEditor::MoveTo(std::size_t position, bool select) {
  _caret = std::min(position, _text.size());
  if (!select) _mark = _caret;
}

void LineEditor::Move(Key key, bool select) {
  const bool leavesSelection = !select && _caret != _mark;
  if (key == Key::Left) {
    MoveTo(leavesSelection ? SelectionStart() : CharacterBefore(_text, _caret), select);
  } else if (key == Key::Right) {
    MoveTo(leavesSelection ? SelectionEnd() : CharacterAfter(_text, _caret), select);
  } else {
    MoveTo(key == Key::Home ? 0 : _text.size(), select);
  }
}

void LineEditor::SelectAll() {
  _mark = 0;
  _caret = _text.size();
}

void LineEditor::Insert(std::string_view text) {
  const std::size_t start = SelectionStart();
  _text.erase(start, SelectionEnd() - start);
  std::string line = AsOneLine(text);
  // Counted after the erasure, so replaced bytes make room. It cannot wrap round, as the text
  // never exceeds kMaxLength.
  const std::size_t room = kMaxLength - _text.size();
  // With a room of 4, the 5 bytes of "abcé" are cut to 3, where the é starts, so no character is
  // split.
  if (line.size() > room) line.resize(CharacterStart(line, room));
  _text.insert(start, line);
  MoveTo(start + line.size(), false);
}

void LineEditor::Erase(Key key) {
  if (_caret == _mark) Move(key == Key::Backspace ? Key::Left : Key::Right, true);
  Insert("");
}

}  // namespace engine
