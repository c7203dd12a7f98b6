/*
 * Runs location scans through the simulated app, from opening a pyramid to the playlist that a
 * finished scan starts. A scan shuffles recommended frequencies on a card beside the pyramid while
 * rings spread from it, and once it is complete the card's Proceed button plays what was chosen.
 * Much of the testing is about interruptions: closing, restarting, reloading or playing something
 * else must leave no rings, late completion or playlist behind. A pyramid has to be opened before
 * the scan button can be tapped.
 */
#include <set>

#include "app/catalogue/ActivationDataLoader.h"
#include "app/playback/MediaPlayerManager.h"
#include "app/pyramids/Pyramid.h"
#include "app/pyramids/PyramidDataLoader.h"
#include "app/scanners/PyramidScanner.h"
#include "app/scanners/RingPulser.h"
#include "app/shell/MainLogic.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "platform/Culture.h"
#include "support/Scanning.h"

namespace aurelith {
namespace {

using testing::StartsWith;

constexpr float kLongFrame = 0.1f;
// Longer than any scan is expected to last; the timing check below allows 22.5 seconds at most.
constexpr float kWholeScan = 24;
constexpr auto kProceed = "Location Scan/PROCEED";
constexpr auto kClose = "Location Scan/Close";

PyramidScanner& TheScanner() { return PyramidScanner::Instance(); }

std::vector<std::string> Listed() { return test::Listed(*TheScanner()._weRecommendFrequencies); }

// Looks the pyramid up afresh on each call, so it also finds the new one after the locations were
// reloaded.
Pyramid& PyramidAt(const char* location) {
  return MainLogic::Instance()._pyramids->FindBelow(location)->Need<Pyramid>();
}

Vec2 GizaOnScreen() { return Camera::Main()->WorldToScreen(PyramidAt("Giza").Owner().Position()); }

bool RingsAreShown() { return TheScanner()._mainScanner->IsActive(); }

std::size_t SpreadingRings() {
  return TheScanner()._ringPulser->Owner().GetAllBelow<Renderer>().size();
}

void ScanGiza(test::Rig& rig) {
  PyramidAt("Giza").ActivateGo();
  rig.Tap("Scan Location");
}

/// Waits out anything that a scan might have left pending.
void ExpectNoScanAndNoPlaylist(test::Rig& rig) {
  rig.Run(1, kLongFrame);
  EXPECT_FALSE(PyramidScanner::ScannerActive() || RingsAreShown() || rig.Sees("SCANNING"));
  // The log keeps earlier completions, so the count is compared before and after the wait rather
  // than with zero.
  const int completions = rig.Logged("LocationScanComplete");
  rig.Run(kWholeScan, 0.25f);
  EXPECT_EQ(rig.Logged("LocationScanComplete"), completions);
  EXPECT_FALSE(MediaPlayerManager::HasPlaylist());
}

TEST(PyramidScanner, TheButtonNamesTheLastPyramidAndMakesRoomForAnIntention) {
  test::Rig rig;
  EXPECT_FALSE(rig.CanTap("Scan Location"));
  PyramidAt("Giza").ActivateGo();
  rig.Settle();
  EXPECT_TRUE(rig.CanTap("Scan Location/GIZA"));
  EXPECT_EQ(rig.Find("Scan Location").AnchoredPosition().y, 184);

  // Opened without going through the list, this pyramid asks for an intention. Once that is set,
  // the scan button moves up from 184 to 262.
  PyramidAt("Delphi").Activate(/*fromList=*/false);
  rig.Settle();
  rig.Type("Calm");
  rig.Tap("Popup/SET INTENTION");
  rig.Run(1);
  EXPECT_TRUE(rig.CanTap("Scan Location/DELPHI"));
  EXPECT_EQ(rig.Find("Scan Location").AnchoredPosition().y, 262);

  rig.Tap("Scan Location");
  // Opening another pyramid during a scan must not put its name on the button.
  PyramidAt("Tikal").ActivateGo();
  rig.Settle();
  EXPECT_FALSE(rig.Sees("TIKAL"));

  // The button goes away once none of the three is open.
  for (const char* location : {"Giza", "Delphi", "Tikal"}) PyramidAt(location).Activate(false);
  rig.Run(10, kLongFrame);
  EXPECT_FALSE(rig.CanTap("Scan Location"));
}

TEST(PyramidScanner, AScanShufflesAtThePyramidAndEndsInAPlaylistOfSoundAlone) {
  test::Rig rig(test::WithCandidates(4));
  // A fast release, after which the globe would turn without end.
  rig.Drag({100, 300}, {500, 300}, 4);
  ScanGiza(rig);
  const double start = Time::Now();
  rig.Run(2.5f);
  EXPECT_THAT(rig.Voice(), StartsWith("Scanner/Tovan_ScanningLocation0"));
  EXPECT_TRUE(rig.Sees("SCANNING IN PROGRESS"));
  EXPECT_EQ(TheScanner().Owner().Position(), PyramidAt("Giza").Owner().Position());
  EXPECT_GT(SpreadingRings(), 0);
  const std::vector<std::string> earlier = Listed();
  // The list is redrawn on each frame of the shuffle, so a single frame is enough to change it.
  rig.Frame();
  EXPECT_NE(Listed(), earlier);
  // Pressed too early, Proceed does nothing: the scan still runs to its end and no playlist
  // appears.
  rig.Tap(kProceed);

  ASSERT_TRUE(rig.RunUntil([&] { return rig.Sees("SCANNING COMPLETE"); }));
  // The accepted range is 17.3 to 22.5 seconds.
  EXPECT_NEAR(Time::Now() - start, 19.5 + 0.4, 2.6);
  EXPECT_THAT(rig.Voice(), StartsWith("Scanner/Tovan_LocationScanComplete0"));
  EXPECT_FALSE(MediaPlayerManager::HasPlaylist());
  // The spin from the earlier drag must have been stopped, or Giza would have drifted away from
  // the centre.
  EXPECT_LT(glm::distance(GizaOnScreen(), Screen::Size() / 2.0f), 10);
  const std::vector<std::string> recommended = Listed();
  EXPECT_EQ(std::set(recommended.begin(), recommended.end()).size(), 3);

  rig.Tap(kProceed);
  rig.Run(30, 0.25f);
  std::vector<std::string> played;
  for (const auto& entry : TheScanner().playlist->_activationPlaylistDatas) {
    // The card shows names in capitals, so the played names are converted before the two lists are
    // compared in order.
    played.push_back(platform::Culture().ToUpper(entry._activationData->Name));
    // Each entry lasts between 93 and 143 seconds.
    EXPECT_NEAR(entry._time, 118, 25);
  }
  EXPECT_EQ(played, recommended);
  EXPECT_NE(rig.Tone(), "");
  EXPECT_TRUE(MainLogic::IsEarthActive() && RingsAreShown());
  EXPECT_FALSE(PyramidScanner::ScannerActive() || rig.Sees("SCANNING"));
  EXPECT_EQ(SpreadingRings(), 0);

  // Three entries at the longest time of 143 seconds. After that the playlist must have ended by
  // itself.
  rig.Run(3 * 143, 0.25f);
  ExpectNoScanAndNoPlaylist(rig);
}

TEST(PyramidScanner, TheCardFollowsThePyramidWithoutHidingItAndStaysInReach) {
  test::Rig rig;
  ScanGiza(rig);
  rig.Run(2);
  const Vec2 size = Screen::Size();
  // A place near the lower right corner, from which the drags turn the globe.
  const Vec2 grip = size * Vec2{0.95f, 0.12f};
  // Up to the top of the screen, and then off its side.
  for (const Vec2& pull : {Vec2{0, 60}, Vec2{0, 60}, Vec2{0, 60}, Vec2{-200, 0}, Vec2{-200, 0}}) {
    const Vec2 before = GizaOnScreen();
    rig.Drag(grip, grip + pull);
    rig.Run(2);
    ASSERT_GT(glm::distance(GizaOnScreen(), before), 1);
    // The scan's root stays centred on the pyramid while the card moves around it. The card must
    // keep more than 40 units away from the pyramid, and clipping it to the screen must not change
    // its size, which means that it lies wholly inside.
    EXPECT_LT(glm::distance(rig.Find("Location Scan").ScreenBounds().Centre(), GizaOnScreen()), 1);
    const Box card = rig.Find("Location Scan/Card").ScreenBounds();
    EXPECT_FALSE(card.Grown(40).Contains(GizaOnScreen()));
    EXPECT_EQ(card.Within({{}, size}).Size(), card.Size());
    EXPECT_TRUE(rig.CanTap(kClose) && rig.CanTap(kProceed));
  }
}

TEST(PyramidScanner, WhateverCutsAScanShortLeavesNothingOfIt) {
  test::Rig rig(test::WithCandidates(5));
  // The endings share one rig and follow each other, so whatever one of them leaves behind can
  // also upset the next scan.
  const std::pair<const char*, std::function<void()>> endings[] = {
      {"a close", [&] { rig.Tap(kClose); }},
      {"a close during the exit",
       [&] {
         rig.Run(kWholeScan, kLongFrame);
         rig.Tap(kProceed);
         rig.TapAt(rig.Find(kClose).ScreenBounds().Centre());
       }},
      {"the media player", [] { MediaPlayerManager::sClose(); }},
      {"a reload of the locations",
       [&] {
         PyramidDataLoader::Instance().UpdatePyramids();
         rig.Frame();
         // The reload replaces the pyramids, so one has to be opened again for the scan button of
         // the next round.
         PyramidAt("Giza").ActivateGo();
       }},
      {"an activation", [] {
         MainLogic::PlayActivation(ActivationDataLoader::GetActivationDataFromName("Ember"), true);
       }}};

  PyramidAt("Giza").ActivateGo();
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    rig.Tap("Scan Location");
    rig.Run(2, kLongFrame);
    ASSERT_TRUE(rig.Sees("SCANNING IN PROGRESS") && RingsAreShown());
    end();
    ExpectNoScanAndNoPlaylist(rig);
  }
}

TEST(PyramidScanner, ASecondStartRestartsTheScanEvenWhileTheCardSlidesOut) {
  test::Rig rig(test::WithCandidates(5));
  ScanGiza(rig);
  rig.Run(16, kLongFrame);
  // The restart comes at 16 seconds, before the first scan can finish. After 16 more, 32 in all,
  // the first would long be complete, so seeing progress proves that the clock started over.
  rig.Tap("Scan Location");
  rig.Run(16, kLongFrame);
  EXPECT_TRUE(rig.Sees("SCANNING IN PROGRESS"));
  // The rings of the first scan must not pile up on those of the second.
  EXPECT_LE(SpreadingRings(), 4);
  rig.Run(8, kLongFrame);
  const std::vector<std::string> recommended = Listed();
  rig.Settle();
  // Once complete, the choice is final and the shuffle may not touch it again.
  EXPECT_EQ(Listed(), recommended);

  rig.Tap(kProceed);
  // Proceed has just begun to slide the card out. The new start must win: the card returns with
  // its full background, and the pending playlist is dropped.
  rig.Tap("Scan Location");
  rig.Run(3, kLongFrame);
  EXPECT_TRUE(rig.Sees("SCANNING IN PROGRESS") && rig.CanTap(kClose));
  EXPECT_EQ(TheScanner()._bgSemiTrans->color, TheScanner()._bgColorIn);
  EXPECT_FALSE(MediaPlayerManager::HasPlaylist());
}

TEST(PyramidScanner, AClosedFullScreenScanLeavesNoTraceOfTheLocationsPlaylist) {
  test::Rig rig(test::WithCandidates(3));
  ScanGiza(rig);
  rig.Run(kWholeScan, kLongFrame);
  // Three candidates fill the three places with none to spare, so the shuffle cannot change them
  // and the result is known beforehand.
  EXPECT_THAT(Listed(), testing::ElementsAre("EMBER", "RED EARTH", "STILL WATER"));
  rig.Tap(kProceed);
  rig.Run(1);
  ASSERT_TRUE(MediaPlayerManager::PlayingFrequencies());

  rig.Tap("Top Bar/Scanner");
  rig.Tap("Frequency Scan");
  rig.Run(2, kLongFrame);
  EXPECT_FALSE(RingsAreShown());
  // Closing the other scan must not reopen the player or go back to the playlist that was running
  // before.
  rig.Tap("Scanner Screen/Close");
  ExpectNoScanAndNoPlaylist(rig);
  EXPECT_FALSE(MediaPlayerManager::IsOpen() || MediaPlayerManager::PlayingFrequencies());
}

TEST(PyramidScanner, WithoutCandidatesItCompletesAndPlaysNothing) {
  // With nothing to recommend the scan still completes, and Proceed has to cope with an empty
  // choice.
  test::Rig rig(test::WithCandidates(0));
  ScanGiza(rig);
  rig.Run(kWholeScan, kLongFrame);
  EXPECT_TRUE(rig.Sees("SCANNING COMPLETE"));
  rig.Tap(kProceed);
  ExpectNoScanAndNoPlaylist(rig);
}

TEST(PyramidScanner, TheOtherEntranceGoesThroughItsStatesAndCanBeClosed) {
  using State = PyramidScanner::ScannerState;
  test::Rig rig(test::WithCandidates(5));
  // This entrance needs no pyramid. The states follow one another with time, and the three names
  // are listed before the pulsing begins.
  TheScanner().AnimateIn();
  EXPECT_EQ(TheScanner().State(), State::ANIMATING_IN);
  rig.Run(1, kLongFrame);
  EXPECT_EQ(TheScanner().State(), State::IN);
  EXPECT_EQ(Listed().size(), 3U);
  rig.Run(2.2f, kLongFrame);
  EXPECT_EQ(TheScanner().State(), State::PULSING);
  // Stopping in the pulsing state must cancel the rest of the sequence, including its completion.
  PyramidScanner::StopScanning();
  ExpectNoScanAndNoPlaylist(rig);
}

}  // namespace
}  // namespace aurelith
