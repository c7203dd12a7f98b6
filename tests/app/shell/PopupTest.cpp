/*
 * Drives popups as a user would, by typing, tapping and pressing keys on a rig that has skipped
 * the intro, and checks what can then be seen or tapped. "Menu Tab" serves as the probe for
 * whether the app behind a popup is in reach. Titles and button labels are looked up in capitals,
 * because that is how the popup shows them.
 */
#include "app/shell/PopupManager.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/ui/Rect.h"
#include "support/Rig.h"

namespace aurelith {
namespace {

using testing::ElementsAre;
using Layout = PopupManager::ButtonLayout;

class Popup : public testing::Test {
 protected:
  // Binds the deed to the PopupManager instance, as the popup calls expect for their button
  // actions.
  Action Do(std::function<void()> deed) { return Bind(PopupManager::Instance(), std::move(deed)); }

  test::Rig rig{{.start = test::RigOptions::Start::SkipIntro}};
};

TEST_F(Popup, AnActionReadsWhatWasTypedAndMayShowTheNextPopup) {
  std::vector<std::string> typed;
  PopupManager::ShowPopupWithInputFieldsAndCallback(
      "Sign up", {"Name", "Town"}, {"name", "town"}, {"Send"}, {Do([&] {
        // The fields are read while the action runs, and the same action opens the next popup.
        // Closing the first popup must therefore not take the second one with it.
        typed = {PopupManager::GetInputFieldText(0), PopupManager::GetInputFieldText(1)};
        PopupManager::ShowPopup("", "one\\ntwo", false);
      })},
      true);
  rig.Settle();
  EXPECT_TRUE(rig.Sees("SIGN UP"));
  rig.Type("Zoë");
  // Enter moves on to the second field, so the next text lands in "Town".
  rig.PressKey(Key::Enter);
  rig.Type("Århus");
  rig.Tap("Popup/SEND");
  rig.Run(1);
  EXPECT_THAT(typed, ElementsAre("Zoë", "Århus"));
  // The text was passed with a backslash and an n, two characters, and is shown as a line break.
  EXPECT_TRUE(rig.Sees("one\ntwo"));
  EXPECT_FALSE(rig.Sees("SIGN UP") || rig.Sees("Town") || rig.CanTap("Popup/Close"));

  typed.clear();
  rig.Tap("Popup/OK");
  rig.Settle();
  // OK on the second popup must not run the first popup's action again.
  EXPECT_THAT(typed, ElementsAre());
  EXPECT_TRUE(rig.CanTap("Menu Tab"));
}

TEST_F(Popup, OneWithoutACloseCoversEverything) {
  PopupManager::ShowPopupNoClose("Update", "now");
  rig.Settle();
  EXPECT_FALSE(rig.CanTap("Popup/OK") || rig.CanTap("Popup/Close") || rig.CanTap("Menu Tab"));
}

TEST_F(Popup, TheBackKeyClosesOnlyWhatOffersAClose) {
  for (const bool offersClose : {true, false}) {
    SCOPED_TRACE(offersClose);
    PopupManager::ShowPopup("Welcome", "Touch a pyramid.", offersClose);
    rig.Settle();
    rig.PressKey(Key::Back);
    rig.Settle();
    EXPECT_EQ(rig.Sees("WELCOME"), !offersClose);
    // The popup that ignored the key has to go before the settings panel behind it can be tapped.
    PopupManager::Instance().HidePopup();
    rig.Settle();
    // A press that closes nothing keeps its usual meaning.
    EXPECT_EQ(rig.CanTap("Settings Panel/Close"), !offersClose);
    if (!offersClose) rig.Tap("Settings Panel/Close");
    rig.Settle();
  }
}

TEST_F(Popup, AHugeOrBrokenTextLeavesTheButtonsInReachOnEveryScreen) {
  // Combines an oversized tag, an unclosed one, bytes that are not UTF-8, an unknown tag and a
  // character beyond 16 bits, then fills up to at least 20,000 bytes.
  std::string body = "<size=99999%><b>\xff\xfe <what> \U00013000 ";
  while (body.size() < 20'000) body += "word ";
  for (const platform::PixelSize size :
       {platform::PixelSize{540, 960}, {1080, 2400}, {1536, 2048}, {1920, 1080}}) {
    rig.device.screenSize = size;
    int chosen = 0;
    // The same text is title and body, so both have to be kept from pushing the buttons off the
    // screen.
    PopupManager::ShowPopupWithCallback(body, body, {"One", "Two", "Three"},
                                        {{}, {}, Do([&] { chosen = 3; })}, Layout::Vertical, true);
    rig.Settle();
    const Box card = rig.Find("Popup/Card").ScreenBounds();
    EXPECT_GE(card.min.y, 0);
    EXPECT_LE(card.max.y, Screen::Size().y);
    rig.Tap("Popup/THREE");
    EXPECT_EQ(chosen, 3);
  }
}

}  // namespace
}  // namespace aurelith
