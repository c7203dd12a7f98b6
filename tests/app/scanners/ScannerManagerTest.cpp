/*
 * Runs whole scans through a rig that taps, waits and reads the screen, and checks what a scan
 * shows, says, recommends and leaves behind. A scan starts from the scanner menu, from playing an
 * activation, or straight from ScannerManager or MainLogic, and then advances on the rig's clock
 * until it is left. Several scenarios end in ExpectQuietEarthView, which first waits for the
 * length of a scan so that a forgotten timer has the chance to show itself.
 */
#include <set>

#include "app/catalogue/ActivationDataLoader.h"
#include "app/playback/MediaPlayerManager.h"
#include "app/pyramids/Pyramid.h"
#include "app/pyramids/Pyramids.h"
#include "app/scanners/ScannerManager.h"
#include "app/shell/MainLogic.h"
#include "app/shell/MasterUI.h"
#include "app/visuals/MainCamera.h"
#include "app/visuals/Tesseract.h"
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Rect.h"
#include "platform/Culture.h"
#include "support/Scanning.h"

namespace aurelith {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using Mode = ScannerManager::ScannerMode;
using State = ScannerManager::ScannerState;

constexpr float kLongFrame = 0.1f;
// Seconds that cover a scan up to its completed screen. The first test lets the pulsing end up to
// 21.05 s after the start, which leaves about 3 s for the result to appear.
constexpr float kWholeScan = 24;

ScannerManager& TheScanner() { return ScannerManager::Instance(); }

std::vector<std::string> Listed() { return test::Listed(*TheScanner()._weRecommendFrequencies); }

bool SceneIsShown() {
  // A scene that has been destroyed and one that is merely inactive both count as not shown.
  const Object* scene = Object::Find("TidePool");
  return scene && scene->IsActive();
}

std::string NameOnTheBar() {
  // The recommended names are listed in upper case, so the title has to be converted before the
  // two can be compared.
  return platform::Culture().ToUpper(MediaPlayerManager::Instance().StopButtonText->GetText());
}

void Play(const char* name) {
  MainLogic::PlayActivation(ActivationDataLoader::GetActivationDataFromName(name), true);
}

void Choose(test::Rig& rig, const std::string& row) {
  rig.Tap("Top Bar/Scanner");
  rig.Tap("Scanner Menu/" + row);
}

/// Waits out anything that a scan might have left pending.
void ExpectQuietEarthView(test::Rig& rig) {
  // Counted before the wait, so a clip that starts and ends during it is still noticed.
  const int clipsBefore = rig.Logged("Playing Clip");
  rig.Run(kWholeScan, 0.25f);
  const MainLogic& logic = MainLogic::Instance();
  EXPECT_TRUE(MainLogic::AtEarth() && MainLogic::IsEarthActive());
  EXPECT_TRUE(logic._pyramids->IsActive() && logic._merkaba->IsActive() &&
              logic._tesseract->Owner().IsActive());
  // Stricter than SceneIsShown() being false: a scene that can still be found, though inactive,
  // fails here.
  EXPECT_EQ(Object::Find("TidePool"), nullptr);
  EXPECT_FALSE(MediaPlayerManager::IsOpen() || MediaPlayerManager::Instance().Owner().IsActive());
  EXPECT_EQ(rig.Logged("Playing Clip"), clipsBefore);
  EXPECT_EQ(rig.Tone(), "");
  EXPECT_EQ(TheScanner().State(), State::OUT);
  EXPECT_FALSE(rig.Sees("SCANNING"));
  EXPECT_TRUE(rig.CanTap("Top Bar/Scanner"));
}

TEST(ScannerManager, AFrequencyScanTakesOverSpeaksShufflesAndPlaysItsThreeSceneByScene) {
  test::Rig rig(test::WithCandidates(5));
  Play("Low Tide");
  // The tone has to be sounding before the scan starts, or the silence expected during the scan
  // would prove nothing.
  rig.Run(30, 0.25f);
  ASSERT_EQ(rig.Tone(), "Tones/LowTide.ogg");

  Choose(rig, "Frequency Scan");
  const double start = Time::Now();
  rig.Run(3.2f);
  EXPECT_EQ(rig.Voice(), "Scanner/Tovan_Scanning_Sequence.ogg");
  EXPECT_EQ(rig.Tone(), "");
  EXPECT_TRUE(rig.Sees("SCANNING IN") && rig.Sees("PROGRESS"));
  EXPECT_FALSE(SceneIsShown() || MainLogic::IsEarthActive());
  EXPECT_FALSE(rig.CanTap("PROCEED") || rig.CanTap("Menu Tab"));
  EXPECT_FALSE(Object::Find("Dial")->FindChild("Ripples")->GetAllBelow<Renderer>().empty());

  std::set<std::vector<std::string>> lists;
  // The condition also samples: each call records the list on show, and the set drops repeats, so
  // its size counts the different lists seen while the scanner pulses.
  ASSERT_TRUE(rig.RunUntil([&] {
    lists.insert(Listed());
    return TheScanner().State() != State::PULSING;
  }));
  // Allows 13.95 to 21.05 s since the menu choice, with the 3.2 s run above included.
  EXPECT_NEAR(Time::Now() - start, 17.5, 3.55);
  EXPECT_GT(lists.size(), 20);
  const std::vector<std::string> recommended = Listed();
  // Three different names, since a repeated one would shrink the set.
  ASSERT_EQ(std::set(recommended.begin(), recommended.end()).size(), 3);

  // The two waits catch two clips in turn: the completion clip 1.4 s after the pulsing, the
  // recommendation clip by 3.9 s. The list must not change meanwhile.
  rig.Run(1.4f);
  EXPECT_THAT(rig.Voice(), StartsWith("Scanner/Tovan_ScanningComplete_Sequence_0"));
  EXPECT_TRUE(rig.Sees("SCANNING COMPLETE"));
  EXPECT_FALSE(rig.Sees("PROGRESS") || rig.CanTap("PROCEED"));
  rig.Run(2.5f);
  EXPECT_EQ(rig.Voice(), "Scanner/Tovan_ScanningCompleteRecommendedFrequencies.ogg");
  EXPECT_EQ(Listed(), recommended);

  // Neither a second press nor a close changes an exit that has begun.
  const Vec2 proceed = rig.Find("Scanner Screen/PROCEED").ScreenBounds().Centre();
  // Both points are taken before the first tap, so the later taps hit the same pixels whatever the
  // exit does to the buttons.
  const Vec2 close = rig.Find("Scanner Screen/Close").ScreenBounds().Centre();
  for (const Vec2& pixel : {proceed, proceed, close}) rig.TapAt(pixel);
  ASSERT_EQ(rig.Logged("animating out scanner no callback - cDezevozAIFrequency"), 1);
  rig.Settle();

  for (const std::string& name : recommended) {
    EXPECT_EQ(NameOnTheBar(), name);
    EXPECT_TRUE(SceneIsShown());
    // Each activation must still be on after 177 s and then has up to 125 s more, 302 s in all, to
    // give way. The inner loop ends at the next name or when the player closes; if neither
    // happens, the next name check or the final view check fails.
    rig.Run(177, 0.25f);
    EXPECT_EQ(NameOnTheBar(), name);
    EXPECT_NE(rig.Tone(), "");
    for (int i = 0; i < 125 && MediaPlayerManager::IsOpen() && NameOnTheBar() == name; ++i) {
      rig.Run(1, 0.25f);
    }
  }
  ExpectQuietEarthView(rig);
}

TEST(ScannerManager, AScannerActivationPassesThroughItsScanAndPlaysOn) {
  test::Rig rig(test::WithCandidates(0));
  // Playing this activation brings up a scan of its own, which hides the scene until the scan
  // completes.
  Play("Quiet Cocoon");
  rig.Run(3, kLongFrame);
  EXPECT_EQ(rig.Voice(), "Scanner/Tovan_PodScanning.ogg");
  EXPECT_FALSE(SceneIsShown());

  ASSERT_TRUE(rig.RunUntil([&] { return rig.Voice() == "Scanner/Tovan_PodScanningComplete.ogg"; }));
  EXPECT_TRUE(SceneIsShown());
  rig.Settle();
  // Nobody pressed PROCEED: this kind of scan hands over to the activation by itself.
  EXPECT_EQ(rig.Voice(), "Quiet Cocoon_voiceText.ogg");
  rig.Run(30, 0.25f);
  EXPECT_EQ(rig.Tone(), "Tones/QuietCocoon.ogg");
  EXPECT_FALSE(MainLogic::IsEarthActive());

  // The stop button carries the activation's name, so this tap ends it.
  rig.Tap("Quiet Cocoon");
  ExpectQuietEarthView(rig);
}

TEST(ScannerManager, AnEarthScanEndsAnActivationShowsNoListAndKeepsTouchesFromTheGlobe) {
  test::Rig rig(test::WithCandidates(5));
  // Three seconds of a frequency scan fill the list once. The Earth scan below must not show those
  // leftovers.
  Choose(rig, "Frequency Scan");
  rig.Run(3, kLongFrame);
  rig.Tap("Scanner Screen/Close");
  rig.Settle();
  Play("Low Tide");
  rig.Run(30, 0.25f);

  Choose(rig, "Earth Scan");
  rig.Settle();
  // The menu row only brings up this popup; the scan itself starts with the popup's PROCEED.
  EXPECT_TRUE(rig.Sees("SCANNING REQUIRED"));
  EXPECT_FALSE(rig.Sees("Earth Scan"));
  rig.Tap("Popup/PROCEED");
  rig.Run(4, kLongFrame);
  EXPECT_TRUE(MainLogic::IsEarthActive());
  EXPECT_FALSE(SceneIsShown() || MainLogic::Instance()._tesseract->Owner().IsActive());
  // The joined string is empty only if voice and tone are both silent.
  EXPECT_EQ(rig.Voice() + rig.Tone(), "");

  // The Earth's own slow spin is all that moves the camera.
  const Vec3 before = MainCameraObject().Position();
  rig.Drag(Screen::Size() * Vec2{0.5f, 0.3f}, Screen::Size() * Vec2{0.5f, 0.7f});
  rig.Settle();
  // Only the height is compared, because a spin about the vertical axis leaves y alone, while the
  // downward drag would change it if it reached the globe.
  EXPECT_NEAR(MainCameraObject().Position().y, before.y, 0.01f);
  for (const auto& pyramid : Pyramids::Instance()._pyramids) {
    const Vec2 pixel = Camera::Main()->WorldToScreen(pyramid->Owner().Position());
    // A pyramid behind the Close button is left out, as that tap would end the scan.
    if (!rig.Find("Scanner Screen/Close").ScreenBounds().Contains(pixel)) rig.TapAt(pixel);
  }

  rig.Run(kWholeScan, kLongFrame);
  // The match is exact, so a leftover recommendation or anything opened by the taps on the
  // pyramids would fail it.
  EXPECT_THAT(rig.VisibleTexts(),
              testing::UnorderedElementsAre("SCANNING COMPLETE", "", "PROCEED"));
  rig.Tap("Scanner Screen/PROCEED");
  ExpectQuietEarthView(rig);
}

TEST(ScannerManager, ACloseAtAnyMomentOfAnyScanLeadsBackToTheWholeEarthView) {
  test::Rig rig(test::WithCandidates(5));
  const std::pair<const char*, std::function<void()>> starts[] = {
      {"frequency scan", [&] { Choose(rig, "Frequency Scan"); }},
      {"frequency scan over an activation",
       [&] {
         Play("Low Tide");
         Choose(rig, "Frequency Scan");
       }},
      {"activation scan", [] { Play("Quiet Cocoon"); }},
      {"Earth scan", [] { MainLogic::ShowScanner(); }}};

  // One rig serves all twelve combinations, so each scan also starts from whatever the previous
  // close left behind.
  for (const auto& [name, start] : starts) {
    // For a frequency scan, 13 s still lies before the earliest end of the pulsing, 13.95 s.
    for (const float wait : {0.1f, 1.5f, 13.0f}) {
      SCOPED_TRACE(fmt::format("{}, closed after {} s", name, wait));
      start();
      rig.Run(wait, kLongFrame);
      rig.Tap("Scanner Screen/Close");
      rig.Run(1, kLongFrame);
      EXPECT_THAT(rig.Voice(), testing::Not(StartsWith("Scanner/")));
      ExpectQuietEarthView(rig);
    }
  }
}

TEST(ScannerManager, AStartWhileAScanRunsOrLeavesLeavesNothingOfThatPending) {
  test::Rig rig(test::WithCandidates(5));
  ScannerManager::ShowScan(Mode::UI);
  rig.Run(13, kLongFrame);
  ScannerManager::ShowScan(Mode::UI);
  rig.Run(13, kLongFrame);
  // By now 26 s have passed since the first start but only 13 s since the second. Pulsing timed
  // from the first would have ended by about 21 s.
  EXPECT_EQ(TheScanner().State(), State::PULSING);
  rig.Run(11, kLongFrame);
  const std::vector<std::string> recommended = Listed();
  rig.Settle();
  EXPECT_EQ(Listed(), recommended);
  EXPECT_EQ(rig.Logged("starting scanner pulse"), 2);

  rig.Tap("Scanner Screen/PROCEED");
  // This start falls into the exit begun by PROCEED, whose playlist must then not follow.
  ScannerManager::ShowScan(Mode::UI);
  rig.Run(4, kLongFrame);
  EXPECT_TRUE(rig.Sees("PROGRESS"));
  EXPECT_FALSE(MediaPlayerManager::HasPlaylist());
}

TEST(ScannerManager, ALoneCandidateIsRecommendedOnceAndMayBringItsOwnScan) {
  test::Rig rig(test::WithCandidates(0, /*podIsCandidate=*/true));
  Choose(rig, "Frequency Scan");
  rig.Run(kWholeScan, kLongFrame);
  // The list stays at one entry; the name is not repeated to make up three.
  EXPECT_THAT(Listed(), ElementsAre("QUIET COCOON"));
  rig.Tap("Scanner Screen/PROCEED");
  rig.Run(3, kLongFrame);
  // Progress is shown again because the recommended activation begins with its own scan.
  EXPECT_TRUE(rig.Sees("PROGRESS"));
  rig.Run(60, 0.25f);
  EXPECT_EQ(rig.Tone(), "Tones/QuietCocoon.ogg");
}

TEST(ScannerManager, WithoutCandidatesItCompletesAndPlaysNothing) {
  test::Rig rig(test::WithCandidates(0));
  Choose(rig, "Frequency Scan");
  // The extra 4 s cover the moment at which the recommendation clip would be heard, so a count of
  // zero means it was left out.
  rig.Run(kWholeScan + 4, kLongFrame);
  EXPECT_TRUE(rig.Sees("SCANNING COMPLETE"));
  EXPECT_EQ(rig.Logged("RecommendedFrequencies"), 0);
  rig.Tap("Scanner Screen/PROCEED");
  ExpectQuietEarthView(rig);
}

TEST(ScannerManager, NothingZoomsBehindItEvenWhenAPanelClosesMeanwhile) {
  test::Rig rig(test::WithCandidates(5));
  rig.Run(7, 0.25f);
  const auto wheelZooms = [&] {
    const float before = glm::length(MainCameraObject().Position());
    rig.Wheel(2, Screen::Size() / 2.0f);
    rig.Settle();
    // Zooming in counts only if the camera comes more than one unit closer to the origin.
    return glm::length(MainCameraObject().Position()) < before - 1;
  };
  rig.OpenMenu("Activations");
  // The panel is still closing when the scan starts, and the end of that closing must not turn
  // zooming back on.
  MasterUI::sCloseActivations();
  ScannerManager::ShowScan(Mode::MainEarthScan);
  rig.Settle();
  EXPECT_FALSE(wheelZooms());
  rig.Tap("Scanner Screen/Close");
  rig.Settle();
  // Shows that the wheel works once the scan is gone; without this, a wheel that never zooms would
  // pass.
  EXPECT_TRUE(wheelZooms());
}

}  // namespace
}  // namespace aurelith
