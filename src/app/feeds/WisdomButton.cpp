#include "app/feeds/WisdomButton.h"

#include "app/shell/PopupManager.h"
#include "app/shell/WebPage.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "platform/Text.h"

namespace aurelith {
namespace {

constexpr float kIndentationStep = 24;

void MoveToY(Rect& rect, float y) { rect.SetLocalPosition({rect.LocalPosition().x, y}); }

}  // namespace

void WisdomButton::Setup(const WisdomSO& wisdom, int indentation) {
  wisdomSO = wisdom;
  const Vec2 indent{kIndentationStep * static_cast<float>(indentation), 0};
  _background->SetSizeDelta(_background->SizeDelta() - indent);
  _mainText->SetText(wisdom.Title);
  if (wisdom.Subtext != "") AddSecondLine();
  if (!wisdom.Subtext.IsSet()) _excerpt->SetText(platform::ReplaceAll(wisdom.Message, "\\n", " "));
}

void WisdomButton::AddSecondLine() {
  _mainText->SetText(
      fmt::format("{}\n<size=80%>{}</size>", wisdomSO.Title.Text(), wisdomSO.Subtext.Text()));
  Owner().Need<LayoutElement>().SetHints(
      {.minHeight = kTallHeight, .preferredHeight = kTallHeight});
  MoveToY(_mainText->Area(), kTallTextY);
  MoveToY(*_background, 0);
  _background->SetHeight(kTallHeight);
}

void WisdomButton::ShowWisdom() {
  if (platform::EqualsIgnoringCase(wisdomSO.ButtonType, "URL")) {
    PopupManager::ShowPopupWithCallback(wisdomSO.Title, wisdomSO.Message, wisdomSO.ButtonText,
                                        Bind(*this, &WisdomButton::ShowURL),
                                        PopupManager::ButtonLayout::Horizontal, true);
  } else {
    PopupManager::ShowPopup(wisdomSO.Title, wisdomSO.Message, true);
  }
}

void WisdomButton::ShowURL() { OpenWebPage(wisdomSO.ButtonAction); }

}  // namespace aurelith
