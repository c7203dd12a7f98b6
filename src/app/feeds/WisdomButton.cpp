/*
 * Fills a library row from a wisdom record and shows the full text in the popup. `Setup` keeps a
 * copy of the record, which `ShowWisdom` and `ShowURL` read later.
 */
#include "app/feeds/WisdomButton.h"

#include "app/shell/PopupManager.h"
#include "app/shell/WebPage.h"
#include "engine/ui/Text.h"
#include "platform/Text.h"

namespace aurelith {
void WisdomButton::Setup(const WisdomSO& wisdom, int indentation) {
  wisdomSO = wisdom;
  _bodyText = wisdom.Message.Text();
  SetTitle(wisdom.Title, indentation);
  if (wisdom.Subtext != "") AddSecondLine(wisdom.Subtext);
  // The text marks line breaks with a backslash and an "n", which become spaces in the excerpt
  // only; `_bodyText` keeps them for the popup.
  if (!wisdom.Subtext.IsSet()) _excerpt->SetText(platform::ReplaceAll(_bodyText, "\\n", " "));
}

void WisdomButton::ShowWisdom() {
  if (platform::EqualsIgnoringCase(wisdomSO.ButtonType, "URL")) {
    // The popup's button is labelled with `ButtonText`, and pressing it leads to `ShowURL`, which
    // opens `ButtonAction`.
    PopupManager::ShowPopupWithCallback(_titleText, _bodyText, wisdomSO.ButtonText,
                                        Bind(*this, &WisdomButton::ShowURL),
                                        PopupManager::ButtonLayout::Horizontal, true);
  } else {
    PopupManager::ShowPopup(_titleText, _bodyText, true);
  }
}

void WisdomButton::ShowURL() { OpenWebPage(wisdomSO.ButtonAction); }

}  // namespace aurelith
