#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/text/LineEditor.h"
#include "engine/ui/text/TextBlock.h"

namespace engine {

/// One line of text to type into, which scrolls sideways. It draws its text, placeholder, caret and
/// selection itself; an `Image` added to the object before it makes the frame.
class InputField final : public Control {
 public:
  /// Of the style, the size, weight and letter spacing count, and for a text that fits, how it is
  /// aligned from left to right.
  explicit InputField(const TextStyle& style = {});

  Color textColor = kWhite;
  Color placeholderColor = kWhite.WithAlpha(0.4f);
  /// The selection is a faint form of it.
  Color caretColor = kWhite;
  /// Units kept free at both ends.
  float padding = 16;
  /// The text can be selected and copied but not changed.
  bool readOnly = false;

  /// Enter was pressed.
  Event<> onSubmit;
  /// It gained (true) or lost the focus: the place to light a ring.
  Event<bool> onFocus;

  const std::string& GetText() const { return _editor.Text(); }
  /// Puts the caret at the end.
  void SetText(std::string_view text);
  const std::string& Placeholder() const { return _placeholder.Source(); }
  void SetPlaceholder(std::string text) { _placeholder.SetSource(std::move(text)); }

  /// Asks for the focus, which it gets in the next frame if it is shown by then. Of several that
  /// ask in one frame, the first gets it.
  void Activate();
  bool HasFocus() const;

  // ---- Called by the toolkit

  void Type(std::string_view text);
  void Press(platform::Key key, bool shift, bool control);
  void SelectAll() { _editor.SelectAll(); }
  void NoteFocus(bool focused);

 private:
  void OnPress(Vec2 pixel) override;
  void OnHold(Vec2 pixel, bool over) override;
  void OnDisable() override;
  void Draw(Painter& painter) override;

  void PressShortcut(platform::Key key);
  void MoveCaretToPixel(Vec2 pixel, bool select);
  /// Brings the shown text in step with the editor, and lights the caret.
  void NoteEdit();
  void FollowCaret(float width);
  /// Where the text begins, from the left edge of the rectangle.
  float TextLeft();

  LineEditor _editor;
  TextBlock _shown;
  TextBlock _placeholder;
  float _alignment;
  float _scroll = 0;  ///< Units of text that are hidden on the left.
  double _blinkStart = 0;
};

}  // namespace engine
