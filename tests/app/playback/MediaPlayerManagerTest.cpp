/*
 * Tests playlists in the running app, both those that open a scene for each entry and those that
 * play tones while the Earth stays in view. Playlists are built by ListOf, started through
 * MainLogic or the player, and moved on by the clock or the media bar's buttons. The checks read
 * the current tone, voice, scene and log. Much of it concerns timing: what may still start, stop
 * or keep sounding while the bar closes.
 */
#include "app/catalogue/ActivationDataLoader.h"
#include "app/playback/MediaPlayerManager.h"
#include "app/shell/MainLogic.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "support/Activations.h"

namespace aurelith {
namespace {

struct MediaPlayerManagerTest : testing::Test {
  // Gives each entry the same duration. With no names the result is an empty playlist, which
  // several tests use to end what is playing.
  static PlaylistPtr ListOf(std::initializer_list<const char*> names, float seconds) {
    auto playlist = std::make_shared<Playlist>("Evening");
    for (const char* name : names) {
      playlist->AddActivation(ActivationDataLoader::GetActivationDataFromName(name), seconds);
    }
    return playlist;
  }

  void Press(const std::string& button) {
    rig.Tap("Media Bar/" + button);
    rig.Settle();
  }

  bool CanGoBack() { return rig.Find("Media Bar/Previous").Owner().Need<Button>().interactable; }

  test::Rig rig;
};

TEST_F(MediaPlayerManagerTest, APlaylistOpensEachSceneByTheClockAndByItsButtons) {
  MainLogic::PlayPlaylist(ListOf({"Still Water", "Four Directions", "Star Gate"}, 20));
  rig.Settle();
  EXPECT_TRUE(Object::Find("TidePool"));
  EXPECT_EQ(rig.Tone(), "Tones/StillWater.ogg");
  EXPECT_FALSE(CanGoBack());

  // The first entry lasts 20 seconds, so it is still showing after 19, and the next 1.5 seconds
  // carry the playlist past its end.
  rig.Run(19, 0.25f);
  EXPECT_TRUE(rig.Sees("Still Water"));
  rig.Run(1.5f, 0.1f);
  EXPECT_EQ(rig.Tone(), "Tones/FourDirections.ogg");
  EXPECT_FALSE(Object::Find("TidePool"));
  EXPECT_FALSE(rig.CanTap("Activate"));

  Press("Previous");
  EXPECT_EQ(rig.Tone(), "Tones/StillWater.ogg");
  Press("Next");
  Press("Next");
  EXPECT_EQ(rig.Tone(), "Tones/StarGate.ogg");
  // The playlist did not ask for the voice, so no voice file may even be requested.
  EXPECT_EQ(rig.Logged("_voiceText"), 0);

  // Going on from the last entry ends the playlist and returns to the Earth.
  Press("Next");
  EXPECT_EQ(rig.Tone(), "");
  EXPECT_TRUE(MainLogic::IsEarthActive());
  EXPECT_FALSE(MediaPlayerManager::HasPlaylist());
}

TEST_F(MediaPlayerManagerTest, AFrequencyPlaylistLeavesTheViewAndEndsByItself) {
  // The bar has been left outside the screen, as it is after a scan.
  MainLogic::PlayPlaylist(ListOf({"Star Gate"}, 60));
  MediaPlayerManager::sCloseWithoutMovingBackToEarth();
  MainLogic::ActivateEarth();
  rig.Settle();

  const PlaylistPtr playlist = ListOf({"Still Water", "Ember"}, 40);
  playlist->_useIthaneVoice = true;
  MediaPlayerManager::PlayFrequencyPlaylist(playlist);
  rig.Settle();
  EXPECT_EQ(rig.Voice(), "Still Water_voiceText.ogg");
  EXPECT_FALSE(CanGoBack());

  // Skips on during the first entry's voice line, so that entry's tone must not be loaded at all,
  // as the log check below confirms.
  Press("Next");
  EXPECT_EQ(rig.Voice(), "Ember_voiceText.ogg");
  EXPECT_TRUE(CanGoBack());
  ASSERT_TRUE(test::AwaitTone(rig));
  EXPECT_EQ(rig.Tone(), "Tones/Ember.ogg");
  EXPECT_EQ(rig.Logged("Tones/StillWater"), 0);
  EXPECT_TRUE(MainLogic::IsEarthActive());

  rig.Run(40, 0.25f);
  EXPECT_EQ(rig.Tone(), "");
  EXPECT_FALSE(rig.Sees("Ember"));
  EXPECT_FALSE(MediaPlayerManager::PlayingFrequencies());
}

TEST_F(MediaPlayerManagerTest, NothingStartsOnceTheBarIsClosing) {
  MediaPlayerManager& player = MediaPlayerManager::Instance();
  const auto pressTrackButtons = [&player] {
    player.PlayNext();
    player.PlayPrevious();
    player.PlayNextFrequency();
    player.PlayPreviousFrequency();
  };
  // Without a playlist the track buttons have nothing to act on and must not fail.
  pressTrackButtons();
  MainLogic::PlayPlaylist(ListOf({}, 0));
  pressTrackButtons();
  rig.Settle();
  EXPECT_FALSE(MediaPlayerManager::IsOpen());

  const PlaylistPtr playlist = ListOf({"Still Water", "Star Gate"}, 1);
  playlist->_useIthaneVoice = true;
  MainLogic::PlayPlaylist(playlist);
  rig.Run(0.9f);
  // Closes the bar 0.1 seconds before the first entry would run out, so its time passes while the
  // bar is still closing. Neither that nor the buttons may load the second scene.
  player.Close();
  pressTrackButtons();
  rig.Run(0.5f);
  // The voice fades rather than stopping at once: it is still there half a second after closing
  // and gone 0.2 seconds later.
  EXPECT_EQ(rig.Voice(), "Still Water_voiceText.ogg");
  rig.Run(0.2f);
  EXPECT_EQ(rig.Voice(), "");
  EXPECT_FALSE(test::AwaitTone(rig));
  EXPECT_EQ(rig.Logged("loading StarGate"), 0);
  EXPECT_TRUE(MainLogic::IsEarthActive());
}

TEST_F(MediaPlayerManagerTest, AClosingBarSparesTheLineOfWhatClosedIt) {
  rig.OpenMenu("Locations");
  rig.Settle();
  // The menu speaks its own line as it opens, and the closing player must not silence that one
  // along with its own voice.
  EXPECT_EQ(rig.Voice(), "PleaseRunFrequenciesBeforePyramids.ogg");
}

TEST_F(MediaPlayerManagerTest, WhatStartsJustAfterAStopKeepsItsViewAndItsVoice) {
  // During the slide, during the voice's fade, and during the zoom back to the Earth.
  for (const float wait : {0.1f, 0.45f, 1.0f}) {
    for (const std::string name : {"Seven Sisters", "Four Directions"}) {
      SCOPED_TRACE(fmt::format("{} after {} s", name, wait));
      // Starts the activation, confirms the popup if one appears, and returns the camera's
      // distance once it has had time to arrive.
      const auto startAndSettle = [&] {
        MainLogic::PlayActivation(ActivationDataLoader::GetActivationDataFromName(name), true);
        rig.Run(0.5f, 0.05f);
        if (rig.CanTap("Popup/Activate")) rig.Tap("Popup/Activate");
        rig.Run(3, 0.1f);
        return glm::length(Camera::Main()->Owner().Position());
      };
      const float distance = startAndSettle();
      MediaPlayerManager::sClose();
      rig.Run(wait, 0.05f);

      // The first, undisturbed start gives the distance to compare with. A zoom back to the Earth
      // left over from the stop would end at a different one.
      EXPECT_NEAR(startAndSettle(), distance, 0.5f);
      EXPECT_EQ(rig.Voice(), name + "_voiceText.ogg");
      EXPECT_TRUE(rig.CanTap("Media Bar/Stop"));
      // Stops again and waits three seconds, so the next pass does not begin inside this one's
      // closing.
      MediaPlayerManager::sClose();
      rig.Run(3, 0.25f);
    }
  }
}

TEST_F(MediaPlayerManagerTest, AnEntryShorterThanItsScanWaitsForThatToEnd) {
  const PlaylistPtr playlist = ListOf({"Quiet Cocoon", "Star Gate"}, 60);
  // The entry's five seconds are over long before the check at 13, yet the next scene must not
  // load while the scan is running.
  playlist->_activationPlaylistDatas.front()._time = 5;
  MainLogic::PlayPlaylist(playlist);
  rig.Run(13, 0.25f);
  EXPECT_EQ(rig.Logged("loading StarGate"), 0);

  ASSERT_TRUE(test::AwaitTone(rig));
  EXPECT_EQ(rig.Tone(), "Tones/StarGate.ogg");
  EXPECT_TRUE(Object::Find("StarGate")->IsActive());
}

TEST_F(MediaPlayerManagerTest, AnEmptyPlaylistEndsALocationsPlaylistWithItsRings) {
  MediaPlayerManager::PlayFrequencyPlaylist(ListOf({"Ember"}, 60));
  rig.Settle();
  // Counted beforehand because the message may already have been logged; only an increase shows
  // that this playlist's rings were removed.
  const int before = rig.Logged("Scaling Out Pyramid Scanner");
  MainLogic::PlayPlaylist(ListOf({}, 0));
  rig.Settle();
  EXPECT_EQ(rig.Tone(), "");
  EXPECT_GT(rig.Logged("Scaling Out Pyramid Scanner"), before);
}

}  // namespace
}  // namespace aurelith
