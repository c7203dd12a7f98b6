/*
 * Follows the spoken guidance through the real menus by checking which voice clip is playing after
 * a tap. The first test covers the information panel, whose sections speak when opened. The second
 * covers the tutorial lines, which are armed by answering YES and used up as their places are
 * visited.
 */
#include "app/playback/VoiceAudioManager.h"
#include "engine/core/Outside.h"
#include "support/Rig.h"

namespace aurelith {
namespace {

class Guidance : public testing::Test {
 protected:
  /// The line that is heard a moment after the tap, with whatever spoke before silenced.
  std::string HeardAfter(std::string_view control) {
    // Without this, a line still playing from an earlier step could pass for the answer to this
    // tap.
    VoiceAudioManager::Instance().OnStop();
    rig.Tap(control);
    rig.Run(1, 0.05f);
    return rig.Voice();
  }

  test::Rig rig{{.start = test::RigOptions::Start::SkipIntro}};
};

TEST_F(Guidance, TheInformationPanelSpeaksItsSectionAndRemembersIt) {
  rig.OpenMenu("Information");
  EXPECT_EQ(rig.Voice(), "Information_general.ogg");
  EXPECT_TRUE(rig.Sees("a quiet place"));
  EXPECT_EQ(HeardAfter("Tabs/TUTORIAL"), "Information_tutorial.ogg");
  EXPECT_FALSE(rig.Sees("a quiet place"));
  EXPECT_EQ(HeardAfter("Hear it again"), "Information_tutorial.ogg");

  // This answer also ends the line that is being spoken.
  rig.Tap("Answers/NEVER");
  rig.Settle();
  EXPECT_EQ(rig.Voice(), "");
  EXPECT_EQ(engine::Outside::Stored().GetInt("askToShowIntro"), 1);

  EXPECT_EQ(HeardAfter("Menu Tab"), "");
  // The panel was left at its tutorial section and opens there again, so the general line is not
  // heard.
  EXPECT_EQ(HeardAfter("Main Menu/Information"), "Information_tutorial.ogg");
  EXPECT_EQ(HeardAfter("Tabs/OVERVIEW"), "Information_general.ogg");
}

TEST_F(Guidance, EachStepSpeaksOnceForEachYes) {
  // The second round shows that another YES arms lines that were already used up. Within a round,
  // the second visit to the menu and the settings stays silent.
  for (int round = 0; round < 2; ++round) {
    rig.OpenMenu("Information");
    rig.Tap("Tabs/TUTORIAL");
    EXPECT_EQ(HeardAfter("Answers/YES"), "Tutorial_welcome.ogg");
    EXPECT_EQ(HeardAfter("Menu Tab"), "Tutorial_menu.ogg");
    EXPECT_EQ(HeardAfter("Main Menu/Settings"), "Tutorial_settings.ogg");
    rig.Tap("Settings Panel/Close");
    EXPECT_EQ(HeardAfter("Menu Tab"), "");
    EXPECT_EQ(HeardAfter("Main Menu/Settings"), "");
    rig.Tap("Settings Panel/Close");
  }

  // Armed twice and never pressed, it still speaks only once.
  for (const std::string expected : {"Tutorial_activations.ogg", ""}) {
    rig.Tap("Menu Tab");
    EXPECT_EQ(HeardAfter("Main Menu/Activations"), expected);
    // The panel has to be closed before the menu can be opened again for the silent visit.
    rig.Tap("Activations Panel/Close");
  }
}

}  // namespace
}  // namespace aurelith
