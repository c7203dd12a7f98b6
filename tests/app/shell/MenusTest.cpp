/*
 * Works the menus as a user would, by tapping names and pressing Back, and checks which panel is
 * in front afterwards. MasterUI tracks the current menu, while the rig tells what can be seen and
 * tapped. Many cases act in the middle of a slide, where an ending animation could undo a newer
 * request. The last two tests build their own rigs, because they need a different start or device.
 */
#include "app/globe/CameraControl.h"
#include "app/shell/MasterUI.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Rect.h"
#include "support/Rig.h"

namespace aurelith {
namespace {

using testing::ElementsAre;
using Menu = MasterUI::Menus;

class Menus : public testing::Test {
 protected:
  static Menu Current() { return MasterUI::Instance().CurrentMenu(); }

  void TapAndSettle(std::string_view name) {
    rig.Tap(name);
    rig.Settle();
  }

  void PressBack() {
    rig.PressKey(Key::Back);
    rig.Settle();
  }

  bool PinchZooms() {
    const float before = CameraControl::GetDistance();
    // The wheel turns near the right edge of the screen. A change of distance in either direction
    // counts, if it is more than one unit.
    rig.Wheel(2, Screen::Size() * Vec2{0.95f, 0.5f});
    rig.Settle();
    return std::abs(CameraControl::GetDistance() - before) > 1;
  }

  // The framework builds a new fixture for each test, so no open panel or changed setting carries
  // over.
  test::Rig rig;
};

TEST_F(Menus, EveryPanelIsReachedAndLeftOnEveryScreenEvenWhenItIsResizedMeanwhile) {
  constexpr platform::PixelSize kSizes[] = {{1080, 2400}, {1920, 1080}, {1536, 2048}, {540, 960}};
  // Not reset between rows. Each row takes five sizes from a table of four, so the first row sees
  // 0, 1, 2, 3, 0 and the next starts at 1.
  std::size_t turn = 0;
  for (const std::string row :
       {"Activations", "Locations", "Playlists", "Light Packets", "Dudorov Chronos",
        "Vizeriva Riruvizav", "Wisdom Keepers", "Information", "Settings"}) {
    SCOPED_TRACE(row);
    rig.OpenMenu(row);
    EXPECT_NE(Current(), Menu::MAIN_MENU);
    for (std::size_t i = 0; i <= std::size(kSizes); ++i) {
      rig.device.screenSize = kSizes[turn++ % std::size(kSizes)];
      // The new size needs frames to reach the layout before the button is looked for.
      rig.Frames(2);
      EXPECT_TRUE(rig.CanTap(row + " Panel/Close"));
    }
    TapAndSettle(row + " Panel/Close");
    EXPECT_EQ(Current(), Menu::MAIN_MENU);
    EXPECT_FALSE(rig.CanTap(row + " Panel/Close") || rig.Sees(row));
  }
}

TEST_F(Menus, TheBackKeyReplacesAPanelByTheSettingsAndThenQuits) {
  rig.OpenMenu("Information");
  EXPECT_FALSE(PinchZooms());
  PressBack();
  EXPECT_TRUE(rig.Sees("SETTINGS"));
  EXPECT_FALSE(rig.Sees("INFORMATION"));
  // Unlike the information panel, the settings leave zooming on.
  EXPECT_TRUE(PinchZooms());

  // The one panel that stays open under the settings.
  TapAndSettle("Settings Panel/Close");
  rig.OpenMenu("Dudorov Chronos");
  PressBack();
  TapAndSettle("Settings Panel/Close");
  EXPECT_TRUE(rig.CanTap("Dudorov Chronos Panel/Close"));

  // The first press opens the settings over the panel; only a press with the settings already open
  // quits.
  PressBack();
  EXPECT_FALSE(rig.App().QuitRequested());
  PressBack();
  EXPECT_TRUE(rig.App().QuitRequested());
}

TEST_F(Menus, ABackPressThatClosesSomethingDoesNothingElse) {
  TapAndSettle("Top Bar/Scanner");
  ASSERT_TRUE(rig.CanTap("Frequency Scan"));
  // Back takes away just the front layer. The settings must stay closed, since they open only when
  // there is nothing else to close.
  PressBack();
  EXPECT_FALSE(rig.CanTap("Frequency Scan"));
  EXPECT_FALSE(rig.Sees("SETTINGS"));

  TapAndSettle("Side Bar Button");
  ASSERT_TRUE(rig.CanTap("Side Bar/Close"));
  PressBack();
  EXPECT_FALSE(rig.CanTap("Side Bar/Close"));
  EXPECT_FALSE(rig.Sees("SETTINGS"));

  // A message read from its card: the popup lies in front, so it goes first, and then the card.
  TapAndSettle("Messages Button");
  TapAndSettle("Messages Card/Face");
  ASSERT_TRUE(rig.CanTap("Popup/Close"));
  PressBack();
  EXPECT_FALSE(rig.CanTap("Popup/Close"));
  EXPECT_TRUE(rig.CanTap("Messages Card/Face"));
  PressBack();
  EXPECT_FALSE(rig.CanTap("Messages Card/Face"));
  EXPECT_FALSE(rig.Sees("SETTINGS"));

  // With nothing left to close, a press opens the settings as ever.
  PressBack();
  EXPECT_EQ(Current(), Menu::SETTINGS);
  TapAndSettle("Privacy policy");
  ASSERT_TRUE(rig.CanTap("Popup/Close"));
  PressBack();
  EXPECT_FALSE(rig.CanTap("Popup/Close"));
  EXPECT_TRUE(rig.CanTap("Settings Panel/Close"));
  // The press was used up by the popup, so the next one is the first to reach the settings and
  // quit.
  EXPECT_FALSE(rig.App().QuitRequested());
  PressBack();
  EXPECT_TRUE(rig.App().QuitRequested());
}

TEST_F(Menus, TheMainMenuStillWorksAfterAPanelCutsIntoItsSlide) {
  rig.Tap("Menu Tab");
  // A tenth of a second leaves the menu partway in when Back opens the settings over it.
  rig.Run(0.1f);
  PressBack();
  TapAndSettle("Settings Panel/Close");
  TapAndSettle("Menu Tab");
  ASSERT_TRUE(rig.Sees("Activations"));

  rig.Tap("Main Menu/Close");
  rig.Run(0.1f);
  // No activations panel is open here. The call arrives while the menu slides out and must not
  // bring it back.
  MasterUI::sCloseActivations();
  rig.Settle();
  EXPECT_FALSE(rig.Sees("Activations"));
  TapAndSettle("Menu Tab");
  EXPECT_TRUE(rig.Sees("Activations"));
}

TEST_F(Menus, ADoubleTapOnARowOpensItsPanel) {
  TapAndSettle("Menu Tab");
  // Taken before the first tap, so the second lands on the same pixel even though the menu has
  // started to leave.
  const Vec2 row = rig.Find("Main Menu/Light Packets").ScreenBounds().Centre();
  rig.TapAt(row);
  rig.TapAt(row);
  rig.Settle();
  EXPECT_TRUE(rig.CanTap("Light Packets Panel/Close"));
}

TEST_F(Menus, APanelThatIsOpenedOnItsWayOutComesBack) {
  rig.OpenMenu("Playlists");
  rig.Tap("Playlists Panel/Close");
  // Arrives during the closing slide, whose end must not hide the reopened panel.
  MasterUI::Instance().OpenPlaylists();
  rig.Settle();
  EXPECT_TRUE(rig.CanTap("Playlists Panel/Close"));
}

TEST_F(Menus, EachSettingTakesEffectAndShowsItsValue) {
  rig.OpenMenu("Settings");
  EXPECT_TRUE(rig.CanTap("Screen/WINDOWED"));
  rig.Tap("Settings Panel/Screen");
  EXPECT_TRUE(rig.device.fullscreen && rig.CanTap("Screen/FULLSCREEN"));

  // Each tap moves one step on, so the order of the levels is part of the check.
  for (const std::string level : {"MEDIUM", "LOW", "NONE", "HIGH"}) {
    rig.Tap("Picture quality");
    EXPECT_TRUE(rig.CanTap("Picture quality/" + level)) << level;
  }
  rig.Tap("Graphics level");
  EXPECT_EQ(Graphics::Quality().name, "Low");
  EXPECT_TRUE(rig.CanTap("Graphics level/LOW"));

  TapAndSettle("Privacy policy");
  // Until an address is set, the row answers with a text inside the app.
  EXPECT_TRUE(rig.Sees("kept on this device"));
  TapAndSettle("Popup/OK");
  // Only the web address may open a page; the file address is written to the log instead.
  for (const char* address : {"file:///etc/passwd", "https://aurelith.example/privacy"}) {
    CurrentSettings::Get().PrivacyPolicyUrl = address;
    rig.Tap("Privacy policy");
  }
  EXPECT_THAT(rig.device.openedPages, ElementsAre("https://aurelith.example/privacy"));
  EXPECT_EQ(rig.Logged("file:///etc/passwd"), 1);

  rig.Tap("Quit");
  EXPECT_TRUE(rig.App().QuitRequested());
}

TEST_F(Menus, TheSideBarLeadsToTheStoreAndTheLogAndItsHiddenButtonComesBack) {
  CurrentSettings::Get().StorePageUrl = "https://store.example/aurelith";
  rig.Tap("Side Bar Button");
  TapAndSettle("Store page");
  EXPECT_THAT(rig.device.openedPages, ElementsAre("https://store.example/aurelith"));

  Log::Info("a line for the tester");
  // Following a row closes the side bar, so it has to be opened again for the next one.
  rig.Tap("Side Bar Button");
  TapAndSettle("Beta log");
  EXPECT_TRUE(rig.Sees("a line for the tester"));
  TapAndSettle("Beta Log Panel/Close");

  TapAndSettle("Side Bar Button");
  // The row for hiding the bar appears only after Developer has been tapped.
  EXPECT_FALSE(rig.CanTap("Hide top bar"));
  rig.Tap("Developer");
  TapAndSettle("Hide top bar");
  EXPECT_FALSE(rig.CanTap("Side Bar Button"));
  // The side bar button vanishes with the top bar, which makes this button the way back.
  TapAndSettle("Show Top Bar");
  EXPECT_TRUE(rig.CanTap("Side Bar Button"));
  EXPECT_FALSE(rig.CanTap("Show Top Bar"));
}

TEST_F(Menus, NeitherTheSideBarNorTheLogOpensBehindTheSettings) {
  PressBack();
  rig.OpenFromSidebar("Beta log");
  TapAndSettle("Beta Log Panel/Close");
  TapAndSettle("Settings Panel/Close");

  // A wide screen has room for the side bar beside them.
  rig.device.screenSize = {1920, 1080};
  PressBack();
  rig.OpenFromSidebar("Beta log");
  EXPECT_TRUE(rig.CanTap("Beta Log Panel/Close"));
}

TEST(SideBar, LoadsTheFeedsThatSkippingTheIntroLeftOutAndNeverDoublesThem) {
  test::Rig rig({.start = test::RigOptions::Start::SkipIntro});
  rig.Tap("Side Bar Button");
  rig.Tap("Developer");
  // Needs the side bar open with the developer rows showing, and opens it again at the end so that
  // calls can follow one another. It returns the texts seen while the panel was open.
  const auto reload = [&](std::string_view row, std::string_view panel) {
    rig.Tap(row);
    rig.FinishRequests();
    rig.Run(3, 0.1f);
    rig.OpenMenu(panel);
    std::vector<std::string> seen = rig.VisibleTexts();
    rig.Tap(fmt::format("{} Panel/Close", panel));
    rig.Tap("Side Bar Button");
    return seen;
  };
  const auto activations = reload("Activations/RELOAD", "Activations");
  EXPECT_THAT(activations, testing::Contains("Ruby"));
  // The same texts in the same order: a feed added twice would lengthen the list.
  EXPECT_EQ(reload("Activations/RELOAD", "Activations"), activations);

  // Counts objects, since doubled locations in the world need not show in the panel's texts. The
  // counts are comparable because every reload leaves the same panels closed and the side bar
  // open.
  const std::size_t withoutLocations = World::Current().ObjectCount();
  reload("Locations/RELOAD", "Locations");
  const std::size_t withLocations = World::Current().ObjectCount();
  EXPECT_GT(withLocations, withoutLocations);
  reload("Locations/RELOAD", "Locations");
  EXPECT_EQ(World::Current().ObjectCount(), withLocations);
}

TEST(SideBar, OffersNoStorePageOnADesktop) {
  test::RigOptions options{.start = test::RigOptions::Start::SkipIntro};
  // The device kind has to be set before the rig is built from these options.
  options.stage.device.kind = platform::SystemKind::Linux;
  test::Rig rig(options);
  rig.Tap("Side Bar Button");
  rig.Settle();
  // Proves that the side bar is open, so the missing store row means something.
  EXPECT_TRUE(rig.Sees("Beta log"));
  EXPECT_FALSE(rig.Sees("Store page"));
}

}  // namespace
}  // namespace aurelith
