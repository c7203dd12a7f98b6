/*
 * Drives the app through a test rig to check how drop-downs and panels share the screen. Opening
 * one drop-down must close the one before, a press beside it must close it without reaching what
 * lies behind, and the Back key must close just what lies on top.
 */
#include "app/Engine.h"
#include "engine/ui/Interface.h"
#include "support/Rig.h"

namespace aurelith {
namespace {

TEST(DropDowns, OnlyOneIsOpenAndATouchBesideItClosesIt) {
  struct DropDown {
    const char* opener;
    const char* text;
  };
  constexpr DropDown kAll[] = {{"Messages Button", "No messages yet"},
                               {"Top Bar/Moon", "Moon Phase"},
                               {"Top Bar/Scanner", "Frequency Scan"},
                               {"Menu Tab", "Wisdom Keepers"}};
  test::Rig rig({.start = test::RigOptions::Start::SkipIntro});
  const auto open = [&](const DropDown& dropDown) {
    rig.Tap(dropDown.opener);
    rig.Settle();
    for (const DropDown& other : kAll) {
      EXPECT_EQ(rig.Sees(other.text), &other == &dropDown) << other.text;
    }
  };
  // Nothing is closed in between, so from the second on each opener also has to put away the one
  // before it.
  for (const DropDown& dropDown : kAll) open(dropDown);

  const Vec2 beside{500, 300};
  for (const DropDown& dropDown : kAll) {
    open(dropDown);
    rig.Press(beside);
    rig.Settle();
    EXPECT_FALSE(rig.Sees(dropDown.text));
    // The drop-down is gone by now, yet something still takes hits here until the finger lifts;
    // two frames later the spot is free again.
    EXPECT_FALSE(Interface::HitsAt(beside).empty()) << "that finger must not reach the globe";
    rig.Lift(beside);
    rig.Frames(2);
    EXPECT_TRUE(Interface::HitsAt(beside).empty());
  }

  open(kAll[1]);
  rig.PressKey(platform::Key::Back);
  rig.Settle();
  EXPECT_FALSE(rig.Sees(kAll[1].text));
}

TEST(DropDowns, WhatTheSideBarOpensLiesOverAnyPanelAndTheBackKeyClosesItAlone) {
  test::Rig rig({.start = test::RigOptions::Start::SkipIntro});
  for (const auto& [panel, row, close] :
       {std::tuple{"Light Packets", "Notice board", "Notice Card/Close"},
        {"Activations", "Beta log", "Beta Log Panel/Close"},
        {"Playlists", "Developer", "Side Bar/Close"}}) {
    SCOPED_TRACE(row);
    rig.OpenMenu(panel);
    rig.OpenFromSidebar(row);
    EXPECT_TRUE(rig.CanTap(close));
    rig.PressKey(platform::Key::Back);
    rig.Settle();
    EXPECT_FALSE(rig.CanTap(close));
    EXPECT_FALSE(rig.CanTap("Settings Panel/Close"));
    // Closes the panel underneath as well, so that it is not left open for the next round.
    rig.Tap(fmt::format("{} Panel/Close", panel));
    rig.Settle();
  }
}

}  // namespace
}  // namespace aurelith
