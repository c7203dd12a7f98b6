/*
 * Turns keys and touches into edits of a line editor and draws the result as one sideways
 * scrolling line. Changes to the text or the caret end in `NoteEdit`, which copies the editor's
 * text into the shown block and restarts the blinking. Touches and drawing share `TextLeft`, so a
 * pixel is matched to the text where it was drawn. The scroll follows the caret while the field
 * has the focus and returns to 0 without it.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Outside.h"
#include "engine/core/Time.h"
#include "engine/ui/Focus.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/text/TextLayout.h"
#include "platform/Device.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kCaretHeight = 1.25f;  // Ems.
constexpr double kBlinkPeriod = 1.1;
constexpr float kSelectionOpacity = 0.3f;

TextStyle SingleLine(TextStyle style) {
  // The layout has to start at 0, because `TextLeft` applies the style's own alignment, which the
  // constructor keeps aside.
  style.align = Anchor::kLeft;
  style.wrap = false;
  style.minSize = 0;
  style.rich = false;
  return style;
}

const TextLayout& WholeLine(TextBlock& text) { return text.LayoutIn({kUnbounded, kUnbounded}); }

float CaretX(TextBlock& text, std::size_t position) {
  return WholeLine(text).CaretX(text.Shaped(), position);
}

}  // namespace

InputField::InputField(const TextStyle& style)
    : _shown({}, SingleLine(style)),
      _placeholder({}, SingleLine(style)),
      _alignment(style.align.x) {}

void InputField::SetText(std::string_view text) {
  // Inserting over a full selection replaces the old text. This bypasses `Type`, so it works on a
  // read-only field too.
  _editor.SelectAll();
  _editor.Insert(text);
  _scroll = 0;
  NoteEdit();
}

void InputField::NoteEdit() {
  _shown.SetSource(_editor.Text());
  _blinkStart = Time::Now();
}

// ---- Focus

void InputField::Activate() { Focus::Current().Request(*this); }

bool InputField::HasFocus() const { return Focus::Current().Holder() == this; }

void InputField::NoteFocus(bool focused) {
  // Moving the caret to where it is, without selecting, drops the selection.
  if (!focused) _editor.MoveTo(_editor.Caret(), false);
  NoteEdit();
  onFocus.Raise(focused);
}

void InputField::OnDisable() {
  if (HasFocus()) Focus::Current().Give(nullptr);
}

// ---- Keys

void InputField::Type(std::string_view text) {
  if (!readOnly) _editor.Insert(text);
  NoteEdit();
}

void InputField::Press(Key key, bool shift, bool control) {
  switch (key) {
    // Returns at once, so nothing of the field is touched after the handlers have run.
    case Key::Enter: onSubmit.Raise(); return;
    case Key::Left:
    case Key::Right:
    case Key::Home:
    case Key::End: _editor.Move(key, shift); break;
    case Key::Backspace:
    case Key::Delete:
      if (!readOnly) _editor.Erase(key);
      break;
    default:
      if (control) PressShortcut(key);
  }
  NoteEdit();
}

void InputField::PressShortcut(Key key) {
  platform::Device& device = Outside::Device();
  if (key == Key::A) {
    _editor.SelectAll();
  } else if (key == Key::V) {
    if (const std::string text = device.Clipboard(); !text.empty()) Type(text);
  } else if ((key == Key::C || key == Key::X) && !_editor.Selection().empty()) {
    device.SetClipboard(_editor.Selection());
    // Typing nothing removes the selection. Going through `Type` makes this a plain copy when the
    // field is read-only.
    if (key == Key::X) Type("");
  }
}

// ---- Touches

void InputField::OnPress(Vec2 pixel) {
  // Has to come before `Give`: shift extends the selection only if the field had the focus before
  // this press.
  MoveCaretToPixel(pixel, HasFocus() && Focus::Current().IsShiftHeld());
  Focus::Current().Give(this);
}

void InputField::OnHold(Vec2 pixel, bool) { MoveCaretToPixel(pixel, true); }

void InputField::MoveCaretToPixel(Vec2 pixel, bool select) {
  const Affine toScreen = Area().ToScreen();
  // An area scaled to nothing has no inverse.
  if (toScreen.Determinant() == 0) return;
  const float x = toScreen.Inverse()(pixel).x - TextLeft();
  _editor.MoveTo(WholeLine(_shown).PositionAt(_shown.Shaped(), x), select);
  NoteEdit();
}

// ---- Drawing

void InputField::FollowCaret(float width) {
  const float caret = CaretX(_shown, _editor.Caret());
  // With 100 units of room and the caret at 250, a scroll of 0 becomes 150, which puts the caret
  // at the right end.
  _scroll = std::clamp(_scroll, caret - width, caret);
  // Leaves no gap on the right after text was erased: 120 units of text in 100 of room scroll by
  // 20 at most.
  _scroll = std::clamp(_scroll, 0.0f, std::max(WholeLine(_shown).size.x - width, 0.0f));
}

float InputField::TextLeft() {
  const float spare = Area().Width() - 2 * padding - WholeLine(_shown).size.x;
  // With 200 units of room, 100 of text and an alignment of 0.5, the text starts 50 after the
  // padding. Text that is too long has no spare room, so the scroll alone moves it.
  return padding + std::max(spare, 0.0f) * _alignment - _scroll;
}

void InputField::Draw(Painter& painter) {
  const Box inner = Box{{}, painter.Size()}.Shrunk(Insets::Symmetric(padding, 0));
  if (inner.IsEmpty()) return;
  const bool focused = HasFocus();
  if (focused) {
    FollowCaret(inner.Size().x);
  } else {
    _scroll = 0;
  }

  const float left = TextLeft();
  const float halfHeight = _shown.Style().size * kCaretHeight / 2;
  const auto span = [&](float from, float to) {
    return Box{{left + std::min(from, to), inner.Centre().y - halfHeight},
               {left + std::max(from, to), inner.Centre().y + halfHeight}};
  };

  // The extra width keeps a caret at either end from being cut off.
  painter.ClipTo(inner.Grown(kCaretWidth));
  const bool selecting = focused && _editor.SelectionStart() != _editor.SelectionEnd();
  if (selecting) {
    painter.DrawSprite(
        span(CaretX(_shown, _editor.SelectionStart()), CaretX(_shown, _editor.SelectionEnd())), {},
        caretColor.WithAlpha(caretColor.a * kSelectionOpacity));
  }
  if (GetText().empty()) {
    _placeholder.Draw(painter, inner.Shrunk({.left = 2 * kCaretWidth}), placeholderColor);
  } else {
    WholeLine(_shown).Draw(painter, _shown.Shaped(), {{left, inner.min.y}, inner.max},
                           Anchor::kLeft, textColor);
  }
  // Lit in the first half of each period, so the caret shows right after an edit.
  const bool blinkedOn = std::fmod(Time::Now() - _blinkStart, kBlinkPeriod) < kBlinkPeriod / 2;
  if (focused && !selecting && !readOnly && blinkedOn) {
    const float x = CaretX(_shown, _editor.Caret());
    painter.DrawSprite(span(x - kCaretWidth / 2, x + kCaretWidth / 2), {}, caretColor);
  }
}

}  // namespace engine
