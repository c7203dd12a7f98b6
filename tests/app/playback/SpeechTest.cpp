/*
 * Tests two ways of speaking: a plug-in reached through static WindowsVoice calls, and a command
 * that AppleSpeechSynth starts as a child process. Both work in real time outside the simulated
 * frames, so the shared fixture offers a wait that sleeps a little for each check. The plug-in's
 * sound goes to a file that can be examined. For the command, a shell script takes its place, and
 * a note file both reports the arguments and keeps the process alive until a test deletes it.
 */
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <sys/wait.h>

#include "app/playback/AppleSpeechSynth.h"
#include "app/playback/TextToSpeechManager.h"
#include "engine/core/Object.h"
#include "platform/Files.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

using namespace engine;
namespace fs = std::filesystem;

struct SpeechTest : testing::Test {
  /// Runs frames while real time passes, for up to half a minute.
  bool Eventually(const std::function<bool()>& condition) {
    const auto holds = [&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      return condition();
    };
    // 6000 frames with a sleep of 5 ms each come to 30 s of real time.
    return stage.RunUntil(holds, 6000 * test::Stage::kFrameTime);
  }

  test::TempFolder folder;
  test::Stage stage;
};

/// The real plug-in, with SDL writing its sound to a file as fast as it comes.
struct WindowsVoiceTest : SpeechTest {
  WindowsVoiceTest() {
    // SDL reads these variables when it opens its audio device, so they have to be set before a
    // test adds a voice. Only the driver is unset afterwards, as the other two matter to the disk
    // driver alone.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "sound").c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    WindowsVoice::SetPluginFolder(platform::ProgramFolder());
  }
  ~WindowsVoiceTest() override { unsetenv("SDL_AUDIODRIVER"); }

  static WindowsVoice& AddVoice() { return Object::Create("Voice").Add<WindowsVoice>(); }
  static bool IsReady() { return WindowsVoice::GetStatusMessage() == "Ready"; }
};

TEST_F(WindowsVoiceTest, SpeaksTheSampleTextButNoDelayedOne) {
  WindowsVoice& voice = AddVoice();
  WindowsVoice::speak("Later", 0.5f);
  EXPECT_TRUE(IsReady());

  voice.Owner().Add<TextToSpeechManager>();
  stage.Frame();
  ASSERT_TRUE(Eventually(IsReady));
  // Destroying the voice comes before reading, so that the sound file is no longer being written.
  voice.Destroy();

  const std::string sound = platform::ReadFile(folder / "sound").value();
  constexpr int kBytesPerSecond = 44'100;
  // Silence is written as zero bytes, so only non-zero ones are counted. A file of pure silence
  // fails however long it is.
  EXPECT_GT(std::count_if(sound.begin(), sound.end(), std::identity()), kBytesPerSecond);
}

TEST_F(WindowsVoiceTest, TheFirstComponentOwnsTheEngineWhichCanStartAgain) {
  for (int run = 1; run <= 3; ++run) {
    WindowsVoice& first = AddVoice();
    // A second component comes and goes without stopping the engine, since the first one owns it.
    AddVoice().Destroy();
    EXPECT_TRUE(IsReady());

    // The texts are long enough that the first is still being spoken when the status is read,
    // which leaves two waiting. Clearing drops those two but not the current one, and Destroy then
    // has to end it midway.
    for (int i = 0; i < 3; ++i) WindowsVoice::speak(std::string(100'000, '7'));
    ASSERT_TRUE(
        Eventually([] { return WindowsVoice::GetStatusMessage() == "Speaking, 2 waiting"; }));
    WindowsVoice::clearSpeechQueue();
    EXPECT_EQ(WindowsVoice::GetStatusMessage(), "Speaking, 0 waiting");

    first.Destroy();
    EXPECT_EQ(WindowsVoice::GetStatusMessage(), "Not started");
    // The log keeps growing over the loop, so a count equal to the run number means one start and
    // one stop per run.
    EXPECT_EQ(stage.Logged("Initializing speech"), run);
    EXPECT_EQ(stage.Logged("Destroying speech"), run);
  }
}

TEST_F(WindowsVoiceTest, AnAbsentPluginIsLoggedOnce) {
  WindowsVoice::SetPluginFolder(folder.Path());
  AddVoice();
  WindowsVoice::speak("Hello");
  EXPECT_EQ(WindowsVoice::GetStatusMessage(), "");
  EXPECT_EQ(stage.Logged("The speech plug-in is not available"), 1);
}

/// A stand-in command that notes its arguments under its channel number and "speaks" until that
/// note is removed.
struct AppleSpeechSynthTest : SpeechTest {
  AppleSpeechSynthTest() {
    synth.command = folder / "say";
    // The second argument is the channel number, which names the note. It is written as a draft
    // and then renamed, so a reader never finds half of it.
    platform::WriteFileAtomically(synth.command, R"(#!/bin/sh
cd "${0%/*}" && printf '[%s]' "$@" > "$2.draft" && mv "$2.draft" "$2"
while [ -e "$2" ]; do sleep 0.01; done
)");
    fs::permissions(synth.command, fs::perms::owner_all);
    synth.onStartedSpeaking.Add(Bind(synth, [this] { events += "started "; }));
    synth.onStoppedSpeaking.Add(Bind(synth, [this] { events += "stopped "; }));
  }

  std::string ArgumentsOn(const std::string& channel) {
    EXPECT_TRUE(Eventually([&] { return fs::exists(folder / channel); }));
    return platform::ReadFile(folder / channel).value_or("");
  }

  static bool HasNoChildren() {
    siginfo_t child{};
    // WNOWAIT leaves an exited child for the synthesizer to collect. ECHILD means that no child is
    // left, neither running nor waiting to be collected.
    return waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD;
  }

  AppleSpeechSynth& synth = Object::Create("Synth").Add<AppleSpeechSynth>();
  std::string events;
};

TEST_F(AppleSpeechSynthTest, TheTextIsOneHarmlessArgumentAndTheEventsFollowTheLatest) {
  synth.Speak("Say \"hi\"; $(reboot)");
  // Double quotes turn into commas, and the shell syntax arrives as plain text within one pair of
  // brackets.
  EXPECT_EQ(ArgumentsOn("48"), "[-a][48][-v][Samantha][Say ,hi,; $(reboot)]");
  synth.outputChannel = 7;
  synth.Speak("-o/tmp/file");
  // The added leading space keeps a text that begins with a dash from being read as an option.
  EXPECT_EQ(ArgumentsOn("7"), "[-a][7][-v][Samantha][ -o/tmp/file]");
  stage.Frame();
  EXPECT_EQ(events, "started ");

  // Ending the latest process raises the stopped event although the one on channel 48 still runs.
  // When that one ends later, it is collected without another event.
  fs::remove(folder / "7");
  EXPECT_TRUE(Eventually([&] { return events == "started stopped "; }));
  EXPECT_FALSE(HasNoChildren());
  fs::remove(folder / "48");
  EXPECT_TRUE(Eventually(HasNoChildren));
  EXPECT_EQ(events, "started stopped ");
}

TEST_F(AppleSpeechSynthTest, AMissingCommandFailsWithoutEvents) {
  synth.command = folder / "missing";
  EXPECT_THROW(synth.Speak("Hello"), std::system_error);
  stage.Frames(2);
  EXPECT_EQ(events, "");
}

}  // namespace
}  // namespace aurelith
