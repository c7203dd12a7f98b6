/*
 * Lets a seeded monkey use the app at random and checks that this raises no exception and leads to
 * no state without a way back. A round is a series of short bursts with a check after each, then a
 * return to the Earth through the app's own controls, then a look at the Earth view. After the
 * last round one activation is played, and a tally shows whether the moves reached the main
 * features.
 */
#include <map>

#include "app/globe/CameraControl.h"
#include "app/playback/MediaPlayerManager.h"
#include "app/playlists/Playlists.h"
#include "app/pyramids/Pyramids.h"
#include "app/scanners/PyramidScanner.h"
#include "app/scanners/ScannerManager.h"
#include "app/shell/MainLogic.h"
#include "support/Activations.h"
#include "support/Monkey.h"

namespace aurelith {
namespace {

using test::Rig;

constexpr std::uint32_t kSeeds = 10;
constexpr int kRounds = 10;
constexpr int kFramesInARound = 1000;
constexpr float kLongFrame = 0.25f;

test::RigOptions OptionsFor(std::uint32_t seed) {
  test::RigOptions options{.stage = {.seed = seed}, .start = test::RigOptions::Start::AtIntro};
  // Seeds 2, 4, 6, 8 and 10 run as a Linux device, the odd ones as the rig's default.
  if (seed % 2 == 0) options.stage.device.kind = platform::SystemKind::Linux;
  options.prepare = [](test::TestServer& server, Settings& settings) {
    // Both addresses lead to the test server, which takes the posts and lets NoteWhatRuns see
    // them.
    settings.BASE_URL = settings.MailingListPostUrl = server.Url("/form");
    server.Answer("/form", "");
  };
  return options;
}

/// False also when the control goes away while the finger waits for it to stand still.
bool TryToTap(Rig& rig, std::string_view name) try {
  if (!rig.CanTap(name)) return false;
  rig.Tap(name);
  return true;
} catch (const std::runtime_error&) {
  // Only runtime errors count as a missed tap; other exceptions pass on to the test.
  return false;
}

/// Closes, answers and stops whatever is there, as a person would who wants the plain Earth back.
void GoBackToTheEarth(Rig& rig) {
  constexpr const char* kWaysOut[] = {"Popup/Close", "Popup/Button 0", "Close",       "Beside",
                                      "Moon Card",   "Media Bar/Stop", "Intro Screen"};
  rig.device.screenSize = test::FakeDevice().screenSize;
  // Ends after two tries in a row that found nothing to tap and the Earth in view; a tap sets the
  // count back to zero. After 60 tries it simply returns, and ExpectTheEarthView reports what is
  // wrong.
  for (int tries = 0, quiet = 0; tries < 60 && quiet < 2; ++tries) {
    rig.FinishRequests();
    rig.AwaitEarthScene();
    rig.Run(1, kLongFrame);
    if (rig.CanTap("Frequency Scan")) rig.PressKey(platform::Key::Back);
    // The pyramids ask until they get an intention.
    if (TryToTap(rig, "Popup/Field 0")) rig.Type("Peace");
    // Stops at the first control that takes the tap, so a try makes one way out at most, with
    // popups before the rest.
    const bool tapped = std::ranges::any_of(kWaysOut, std::bind_front(TryToTap, std::ref(rig)));
    quiet = !tapped && MainLogic::AtEarth() ? quiet + 1 : 0;
  }
}

bool WheelZooms(Rig& rig, float notches) {
  const float before = CameraControl::GetDistance();
  rig.Wheel(notches, {500, 480});
  rig.Frames(10);
  return std::abs(CameraControl::GetDistance() - before) > 1;
}

void ExpectTheEarthView(Rig& rig) {
  EXPECT_TRUE(MainLogic::AtEarth());
  EXPECT_TRUE(MainLogic::IsEarthActive());
  EXPECT_FALSE(MediaPlayerManager::IsOpen());
  EXPECT_EQ(rig.Tone(), "");
  EXPECT_TRUE(rig.CanTap("Menu Tab"));
  EXPECT_TRUE(Pyramids::Instance().Owner().IsActive());
  // After a restart the camera may still be on its way out.
  rig.Run(7, kLongFrame);
  // At the end of its range the camera can't move one way, so the other direction is tried before
  // this fails.
  EXPECT_TRUE(WheelZooms(rig, 3) || WheelZooms(rig, -3));
}

void ExpectAnActivationToPlay(Rig& rig) {
  rig.OpenMenu("Dudorov Chronos");
  rig.Tap("Dudorov Chronos Panel/Golden Hour");
  rig.Settle();
  test::SetIntention(rig);
  EXPECT_TRUE(test::AwaitTone(rig));
  EXPECT_EQ(rig.Tone(), "Tones/GoldenHour.ogg");
}

void NoteWhatRuns(const Rig& rig, std::map<std::string, int>& reached) {
  using State = ScanSequence::ScannerState;
  const std::pair<const char*, bool> features[] = {
      {"activation", MediaPlayerManager::IsOpen()},
      {"tone", !rig.Tone().empty()},
      {"playlist", MediaPlayerManager::HasPlaylist()},
      {"frequencies", MediaPlayerManager::PlayingFrequencies()},
      {"own playlist", !Playlists::GetUserPlaylists().empty()},
      {"pyramid", Pyramids::ActiveCount() > 0},
      {"scan", ScannerManager::Instance().State() != State::OUT},
      {"location scan", PyramidScanner::ScannerActive()},
      {"form", !rig.server.Requests("/form").empty()}};
  // Adds 0 or 1, so the tally counts the checks that found a feature running, not its starts.
  for (const auto& [name, runs] : features) reached[name] += runs;
}

class SlowRandomUse : public testing::TestWithParam<std::uint32_t> {};

TEST_P(SlowRandomUse, RaisesNothingAndLeadsToNoDeadEnd) {
  Rig rig(OptionsFor(GetParam()));
  // One seed drives both the rig and the monkey, so a failing case can be run again by its number.
  test::Monkey monkey(rig, GetParam());
  std::map<std::string, int> reached;
  constexpr int kFramesBetweenChecks = 10;
  for (int round = 0; round < kRounds; ++round) {
    for (int played = 0; played < kFramesInARound;) {
      // Counts the frames that Play reports, which must be above zero or the loop would not end.
      played += monkey.Play(kFramesBetweenChecks);
      ASSERT_THAT(rig.TakeExceptions(), testing::IsEmpty()) << monkey.RecentMoves();
      rig.device.log.clear();
      NoteWhatRuns(rig, reached);
    }
    GoBackToTheEarth(rig);
    ExpectTheEarthView(rig);
    // The helpers' EXPECTs don't stop the test; this does, and adds the moves that led here.
    ASSERT_FALSE(HasFailure()) << monkey.RecentMoves()
                               << testing::PrintToString(rig.VisibleTexts());
  }
  ExpectAnActivationToPlay(rig);
  RecordProperty("reached", testing::PrintToString(reached));
  // Tone, frequencies and own playlist are only recorded, not demanded.
  for (const char* feature :
       {"activation", "playlist", "pyramid", "scan", "location scan", "form"}) {
    EXPECT_GT(reached[feature], 0) << "the random use never came to this: " << feature;
  }
}

// Range leaves out its end, so this gives the seeds 1 to 10.
INSTANTIATE_TEST_SUITE_P(, SlowRandomUse, testing::Range<std::uint32_t>(1, kSeeds + 1));

}  // namespace
}  // namespace aurelith
