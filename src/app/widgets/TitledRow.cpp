/*
 * Writes a row's title and makes the row taller for a second line. SetTitle has to come first,
 * because AddSecondLine builds the label anew from the stored title.
 */
#include "app/widgets/TitledRow.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace aurelith {

namespace {

void SetLocalY(Rect& rect, float y) { rect.SetLocalPosition({rect.LocalPosition().x, y}); }

}  // namespace

void TitledRow::SetTitle(std::string title, int indentation) {
  _titleText = std::move(title);
  _indentation = indentation;
  _mainText->SetText(_titleText);
  // Two levels take 2 * 24 = 48 units off the width and nothing off the height.
  _background->SetSizeDelta(_background->SizeDelta() - Indent());
}

void TitledRow::AddSecondLine(std::string_view subtext) {
  _mainText->SetText(fmt::format("{}\n<size=80%>{}</size>", _titleText, subtext));
  Owner().Need<LayoutElement>().SetHints(
      {.minHeight = kTallHeight, .preferredHeight = kTallHeight});
  _background->SetHeight(kTallHeight);
  SetLocalY(*_background, 0);
  SetLocalY(_mainText->Area(), kTallTextY);
}

}  // namespace aurelith
