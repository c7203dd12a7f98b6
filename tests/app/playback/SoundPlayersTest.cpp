/*
 * Plays clips through the voice, frequency, button and star-song players on a simulated stage,
 * then checks what is audible, how loud it is and what was logged. The fixture copies one tone
 * under several names into a temporary package and adds the players. A test calls a player's
 * static method, lets the stage run for some frames or seconds, and asks PlayingClips what can be
 * heard. Delays and fades pass in stage time, so the numbers given to Run are chosen to fall just
 * before or after an expected change.
 */
#include <set>

#include "app/catalogue/ActivationData.h"
#include "app/playback/AudioBytes.h"
#include "app/playback/AudioStreamingUtil.h"
#include "app/playback/MainMediaPlayer.h"
#include "app/playback/RandomVoiceClipPlayer.h"
#include "app/playback/StarSinging.h"
#include "app/playback/StarSingingMediaPlayer.h"
#include "app/playback/UIAudioManager.h"
#include "app/playback/VoiceAudioManager.h"
#include "engine/core/Object.h"
#include "platform/Files.h"
#include "support/Listening.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

using namespace engine;
using test::PlayingClips;
using testing::ElementsAre;
using testing::IsEmpty;

/// Every clip is one second long.
struct SoundPlayersTest : testing::Test {
  SoundPlayersTest() {
    std::filesystem::create_directories(package / "assets/Scanner");
    // The last name climbs out of the assets folder and lands as Outside.ogg beside it. It is a
    // real clip, so when the bad-clip test expects it to be refused, the reason can't be that the
    // file is absent.
    for (const std::string name : {"A", "B", "Scanner/Pod", "Ember_voiceText", "../Outside"}) {
      std::filesystem::copy_file(test::TestData("audio/tone-220hz-1s.ogg"),
                                 package / "assets" / (name + ".ogg"));
    }
    test::AddSoundPlayers();
  }

  std::string Address(const std::string& name) const {
    return "jar:file://" + package.Path().string() + "/assets/" + name;
  }
  static AudioPlayer& Voice() { return *VoiceAudioManager::Instance()._audio; }
  static AudioPlayer& Frequency() { return *MainMediaPlayer::Instance()._audio; }

  // Must stay above the stage, whose initializer reads this folder's path. Members are built in
  // the order they are declared, and destroyed in reverse, so the folder also outlives the stage.
  test::TempFolder package;
  test::Stage stage{{.assetsFolder = package / "assets"}};
};

TEST_F(SoundPlayersTest, AVoiceLineStartsAfterItsDelayAndEndsByItself) {
  VoiceAudioManager::PlayAudio("Scanner/Pod", 2);
  // Stops at 1.95 s, just short of the 2 s delay; the next 0.1 s crosses it.
  stage.Run(1.95f);
  EXPECT_FALSE(VoiceAudioManager::IsPlaying());
  stage.Run(0.1f);
  EXPECT_TRUE(VoiceAudioManager::IsPlaying());
  EXPECT_EQ(Voice().Volume(), 0.3f);
  const std::string address = Address("Scanner/Pod.ogg");
  EXPECT_THAT(stage.device.log, ElementsAre(address, "Playing Clip - " + address));

  // Total time is now 3.05 s, while a one-second clip begun at about 2 s ends at about 3 s. Nobody
  // has called StopPlaying.
  stage.Run(1);
  EXPECT_FALSE(VoiceAudioManager::IsPlaying());
}

TEST_F(SoundPlayersTest, ANamedLineCutsInAtOnceButAVoiceOverOnlyOnceLoaded) {
  VoiceAudioManager::PlayAudio("A", 0);
  stage.Frame();
  // The voice-over needs a frame to load, and A stays audible until then.
  VoiceAudioManager::PlayActivation({.Name = "Ember"}, 0);
  EXPECT_THAT(PlayingClips(), ElementsAre("A.ogg"));
  stage.Frame();
  EXPECT_THAT(PlayingClips(), ElementsAre("Ember_voiceText.ogg"));

  // PlayAudio by name drops the old clip within the call, so the data is already null before a
  // frame has run.
  VoiceAudioManager::PlayAudio("", 0);
  EXPECT_EQ(Voice().Clip()->Data(), nullptr);
  stage.Frames(2);
  EXPECT_THAT(PlayingClips(), IsEmpty());
}

TEST_F(SoundPlayersTest, TheLoadThatEndsLastWins) {
  // A waits 0.5 s and B doesn't wait, so B is heard at 0.4 s and A replaces it by 0.6 s. A later
  // request doesn't cancel one that is still waiting.
  VoiceAudioManager::PlayAudio("A", 0.5f);
  VoiceAudioManager::PlayAudio("B", 0);
  stage.Run(0.4f);
  EXPECT_THAT(PlayingClips(), ElementsAre("B.ogg"));
  stage.Run(0.2f);
  EXPECT_THAT(PlayingClips(), ElementsAre("A.ogg"));
}

TEST_F(SoundPlayersTest, BadClipsAreLoggedAndLeaveThePlayerAsItWas) {
  platform::WriteFileAtomically(package / "assets/Empty.ogg", "");
  platform::WriteFileAtomically(package / "assets/Page.ogg", "<html>Not found</html>");
  VoiceAudioManager::PlayAudio("A", 0);
  stage.Frame();

  // The braces in the first name would be taken for a placeholder if the address were used as a
  // format string. The two Outside entries reach the same existing file, once by a relative climb
  // and once by an absolute path.
  for (const std::string& name : std::vector<std::string>{
           "Missing{}.ogg", "Empty.ogg", "../Outside.ogg", package / "Outside.ogg", "Page.ogg"}) {
    AudioStreamingUtil::LoadAudioClip(name, Voice(), 0);
    // The address is the newest log entry straight after the call, with no frame in between.
    EXPECT_EQ(stage.device.log.back(), Address(name));
  }
  VoiceAudioManager::PlayAudio(AudioClip::Packaged("Page.ogg"));
  stage.Frames(2);

  EXPECT_EQ(stage.Logged("Ogg vorbis download failed. (Incorrect link?)"), 4);
  EXPECT_EQ(stage.Logged("Not a valid Ogg Vorbis file"), 1);
  EXPECT_THAT(PlayingClips(), ElementsAre("A.ogg"));
}

TEST_F(SoundPlayersTest, ALoadEndsWithItsPlayer) {
  VoiceAudioManager::PlayAudio("A", 0.1f);
  stage.Frame();
  // Takes the player away while A is still waiting out its 0.1 s. The calls after it must cope
  // with a manager whose player is gone, and neither A nor B may start.
  Voice().Destroy();
  VoiceAudioManager::PlayAudio("B", 0);
  VoiceAudioManager::StopPlaying();
  stage.Run(0.5f);
  EXPECT_EQ(stage.Logged("Playing Clip"), 0);
}

TEST_F(SoundPlayersTest, StoppingFadesAndFreesAndAHeldClipPlaysAgain) {
  const SharedClip thanks = AudioClip::Packaged("B.ogg");
  VoiceAudioManager::PlayAudio(thanks);
  MainMediaPlayer::PlayAudio("A.ogg", true, 0, 1);
  stage.Frames(2);
  VoiceAudioManager::StopPlaying();
  MainMediaPlayer::StopPlaying();
  // The fade lasts about 0.3 s, so at 0.15 s the frequency player is near half of its full volume
  // of 1. Both clips still count as playing until the fade is over.
  stage.Run(0.15f);
  EXPECT_THAT(PlayingClips(), ElementsAre("A.ogg", "B.ogg"));
  EXPECT_NEAR(Frequency().Volume(), 0.5f, 0.06f);

  stage.Run(0.2f);
  EXPECT_THAT(PlayingClips(), IsEmpty());
  // The end of the fade frees the sound data even though the test still holds the clip. Playing
  // the same clip again has to load it anew and restore the volume that the fade took away.
  EXPECT_EQ(thanks->Data(), nullptr);
  EXPECT_EQ(Frequency().Clip()->Data(), nullptr);

  VoiceAudioManager::PlayAudio(thanks);
  stage.Frame();
  EXPECT_THAT(PlayingClips(), ElementsAre("B.ogg"));
  EXPECT_EQ(Voice().Volume(), 0.3f);
}

TEST_F(SoundPlayersTest, ANewClipCancelsTheStopFade) {
  // Both players are stopped while idle, and the new clips arrive 0.1 s later. The following 0.5 s
  // is longer than a whole fade, so a fade left running would have silenced them.
  VoiceAudioManager::StopPlaying();
  MainMediaPlayer::StopPlaying();
  stage.Run(0.1f);
  VoiceAudioManager::PlayAudio("A", 0);
  MainMediaPlayer::PlayAudio("B.ogg", true, 0, 1);
  stage.Run(0.5f);
  EXPECT_THAT(PlayingClips(), ElementsAre("A.ogg", "B.ogg"));
  EXPECT_EQ(Voice().Volume(), 0.3f);
  EXPECT_EQ(Frequency().Volume(), 1);

  // A is over after its one second, whereas B was started as a loop.
  stage.Run(3);
  EXPECT_THAT(PlayingClips(), ElementsAre("B.ogg"));
}

TEST_F(SoundPlayersTest, AVoiceOverOrAHeldClipOutlivesTheFadeOfTheLineBefore) {
  // The two ways to start a voice clip other than by name. Each is tried 0.1 s into the fade of A,
  // and has to end up at the normal voice volume.
  const std::function<void()> starts[] = {
      [] { VoiceAudioManager::PlayActivation({.Name = "Ember"}, 0); },
      [] { VoiceAudioManager::PlayAudio(AudioClip::Packaged("Ember_voiceText.ogg")); }};
  for (const auto& start : starts) {
    VoiceAudioManager::PlayAudio("A", 0);
    stage.Frames(2);
    VoiceAudioManager::StopPlaying();
    stage.Run(0.1f);
    start();
    stage.Run(0.5f);
    EXPECT_THAT(PlayingClips(), ElementsAre("Ember_voiceText.ogg"));
    EXPECT_EQ(Voice().Volume(), 0.3f);
  }
}

TEST_F(SoundPlayersTest, TheFrequencyPlayerCanPlayItsClipAfterADelay) {
  Frequency().SetClip(AudioClip::Packaged("A.ogg"));
  MainMediaPlayer& player = MainMediaPlayer::Instance();
  // The routine plays whatever clip the player already has, so SetClip comes first.
  player.StartRoutine(player.cPlayAudioDelayed(0.5f));
  stage.Run(0.4f);
  EXPECT_FALSE(MainMediaPlayer::IsPlaying());
  stage.Run(0.2f);
  EXPECT_TRUE(MainMediaPlayer::IsPlaying());
}

TEST_F(SoundPlayersTest, ComponentsThatOnlyKeepClipsStaySilent) {
  Object& keeper = Object::Create("Keeper");
  keeper.Add<AudioBytes>()._clip = AudioClip::Packaged("A.ogg");
  auto& line = keeper.Add<RandomVoiceClipPlayer>();
  line._clipName = "B";
  line._randomChance = 1;
  line.PlayRandomly();
  stage.Frames(3);
  EXPECT_THAT(PlayingClips(), IsEmpty());
}

TEST_F(SoundPlayersTest, SongsAndClicksArePickedFromTheirOwnLists) {
  auto& singing = Object::Create("Stars").Add<StarSinging>();
  StarSinging::PlayRandomStarSong();
  StarSinging::PlayRandomOpenButton();
  StarSinging::PlayRandomCloseButton();
  // With the three lists still empty, the calls above must do nothing.
  EXPECT_THAT(PlayingClips(), IsEmpty());

  singing._buttonConfirm = {AudioClip::Packaged("A.ogg"), AudioClip::Packaged("B.ogg")};
  singing._buttonBack = {AudioClip::Packaged("Scanner/Pod.ogg")};
  singing._starSinging = {AudioClip::Packaged("Ember_voiceText.ogg")};
  std::set<std::vector<std::string>> heard;
  // With two equally likely clips, twenty draws miss one of them about once in 500,000 runs. Each
  // set entry holds a single name because a new click replaces the one before.
  for (int i = 0; i < 20; ++i) {
    StarSinging::PlayRandomOpenButton();
    heard.insert(PlayingClips());
  }
  EXPECT_THAT(heard, ElementsAre(ElementsAre("A.ogg"), ElementsAre("B.ogg")));

  // Clicks and songs have separate players, so the song doesn't cut off the click.
  StarSinging::PlayRandomCloseButton();
  StarSinging::PlayRandomStarSong();
  EXPECT_THAT(PlayingClips(), ElementsAre("Ember_voiceText.ogg", "Scanner/Pod.ogg"));
  EXPECT_EQ(UIAudioManager::Instance()._audio->Volume(), 0.4f);
  EXPECT_EQ(StarSingingMediaPlayer::Instance()._audio->Volume(), 0.6f);
}

TEST_F(SoundPlayersTest, ADelayedSongLoopsUntilItIsFadedOut) {
  const SharedClip song = AudioClip::Packaged("A.ogg");
  StarSingingMediaPlayer::PlayAudio(song, 0.5f, true);
  stage.Run(0.4f);
  EXPECT_FALSE(StarSingingMediaPlayer::IsPlaying());
  // Now at 2.4 s. Without looping, a one-second clip begun at 0.5 s would have ended at 1.5 s.
  stage.Run(2);
  EXPECT_TRUE(StarSingingMediaPlayer::IsPlaying());

  StarSingingMediaPlayer::StopPlaying();
  stage.Run(0.35f);
  EXPECT_FALSE(StarSingingMediaPlayer::IsPlaying());
  // Unlike the voice and frequency players, this one leaves the clip's data loaded after its fade.
  EXPECT_NE(song->Data(), nullptr);
}

}  // namespace
}  // namespace aurelith
