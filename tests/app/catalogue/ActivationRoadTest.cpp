/*
 * Follows activations from the menu row through the scene, the intention popup, the voice and the
 * tone, back to the Earth. TapActivation opens a row, SetIntention answers the popup and so lets
 * the voice begin, and AwaitTone runs the app until the tone follows. Where a test leaves one of
 * these steps out, the record itself calls for another start. The last test uses the intentions
 * alone, with actions of its own in place of an activation.
 */
#include "app/catalogue/ActivationDataLoader.h"
#include "app/catalogue/IntentionManager.h"
#include "app/globe/CameraControl.h"
#include "app/playback/MainMediaPlayer.h"
#include "app/shell/MainLogic.h"
#include "app/shell/ShowPopup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/physics/ColliderButton.h"
#include "engine/render/Camera.h"
#include "engine/render/Sky.h"
#include "engine/ui/Rect.h"
#include "platform/Files.h"
#include "support/Activations.h"
#include "support/Listening.h"

namespace aurelith {
namespace {

using test::AwaitTone;
using test::Rig;
using test::SetIntention;
using test::TapActivation;
using Type = IntentionManager::IntentionType;

float Bottom(Rig& rig, std::string_view name) { return rig.Find(name).ScreenBounds().min.y; }

// Three sources of data go through this same walk, a server, the files of an earlier run and the
// packaged bucket, so they must all behave alike.
void WalkTheRoad(Rig& rig) {
  TapActivation(rig, {"Amethyst", "Star Gate"});
  // The scene is already there and the Earth switched off while the popup still waits for an
  // answer.
  EXPECT_TRUE(Object::Find("StarGate"));
  EXPECT_FALSE(MainLogic::IsEarthActive());
  EXPECT_TRUE(rig.Sees("Please Set an Intention for working with this Frequency"));
  EXPECT_FALSE(rig.CanTap("Popup/Close"));
  EXPECT_EQ(rig.Voice(), "Intention_frequency.ogg");
  EXPECT_EQ(rig.Logged("Main 3"), 1);

  SetIntention(rig, "Let go of the day");
  EXPECT_TRUE(rig.Sees("Let go of the day"));
  // The box sits at 95 while an activation plays; in the last test, where none does, it sits at
  // 10.
  EXPECT_NEAR(Bottom(rig, "Intention Box"), 95, 0.5f);
  EXPECT_TRUE(rig.Sees("Star Gate"));
  EXPECT_FALSE(rig.Sees("ACTIVATIONS"));
  EXPECT_FALSE(rig.CanTap("Media Bar/Next"));
  EXPECT_FALSE(rig.CanTap("Media Bar/Information"));
  EXPECT_EQ(rig.Voice(), "Star Gate_voiceText.ogg");
  // The tone must hold back until the voice has ended.
  EXPECT_EQ(rig.Tone(), "");

  ASSERT_TRUE(AwaitTone(rig));
  EXPECT_EQ(rig.Voice(), "");
  // 200 frames of half a second: the tone has to go on until it is stopped.
  rig.Run(100, 0.5f);
  EXPECT_EQ(rig.Tone(), "Tones/StarGate.ogg");

  rig.Tap("Media Bar/Stop");
  rig.Run(3, 0.1f);
  EXPECT_EQ(rig.Tone(), "");
  EXPECT_FALSE(Object::Find("StarGate"));
  EXPECT_TRUE(MainLogic::IsEarthActive());
  EXPECT_FALSE(rig.Sees("Star Gate"));
  // Stopping also forgets the intention, so the next activation has to ask anew.
  EXPECT_FALSE(IntentionManager::HasIntention());
  EXPECT_NEAR(CameraControl::GetDistance(), 155, 1);
  EXPECT_EQ(Sky::Current(), MainLogic::Instance().Skyboxes.at(2));
}

TEST(ActivationRoad, FromAServerAndOnTheNextRunWithoutIt) {
  const test::TempFolder data;
  {
    Rig rig({.stage = {.dataFolder = data.Path()}});
    EXPECT_EQ(rig.server.Requests("/ActivationsNew.csv").size(), 1u);
    WalkTheRoad(rig);
  }
  Rig offline({.stage = {.dataFolder = data.Path()}, .prepare = [](auto&, Settings& settings) {
                 // Replaces the settings as a whole, so that the second run has only what the
                 // first one left in the folder.
                 settings = Settings::ForBucket(test::TestServer::RefusingUrl());
               }});
  WalkTheRoad(offline);
}

TEST(ActivationRoad, FromThePackagedBucket) {
  Rig rig({.prepare = [](auto&, Settings& settings) {
    settings = Settings::ForBucket(platform::FileUrl(platform::ProgramFolder() / "assets/bucket"));
  }});
  WalkTheRoad(rig);
  // The bucket is read through a file address, so the test server must not be asked for anything.
  EXPECT_TRUE(rig.server.Requests().empty());
}

TEST(ActivationRoad, TheToneLoopsAndStopsWithoutAGapOrAClick) {
  Rig rig({.stage = {.audio = AudioMode::Loopback}});
  TapActivation(rig, {"Turquoise", "Still Water"});
  SetIntention(rig);
  ASSERT_TRUE(AwaitTone(rig));

  // The clicks and the star songs have edges of their own.
  AudioPlayer& tone = *MainMediaPlayer::Instance()._audio;
  for (AudioPlayer* player : World::Current().Root().GetAllBelow<AudioPlayer>()) {
    if (player != &tone) player->SetVolume(0);
  }
  // Returns what was recorded while the app ran for that time. Long stretches use coarse frames to
  // save work, those of up to a second the rig's usual ones.
  const auto listen = [&rig](float seconds) {
    rig.Run(seconds, seconds > 1 ? 0.25f : Rig::kFrameTime);
    return AudioSystem::Current().TakeRecording();
  };
  // Thrown away, so that the start of the tone doesn't enter the measurement.
  listen(1);
  // The tone's own sharpest bend is the yardstick: a click would bend the wave far more, so twice
  // this value is the limit below.
  const float ownBend = test::SharpestBend(listen(3));

  // Two clip lengths contain the seam of the loop wherever the recording begins.
  const auto twoRounds = listen(2 * tone.Clip()->Length());
  EXPECT_LT(test::SharpestBend(twoRounds), 2 * ownBend);
  // A window is a hundredth of a second. A silence of two hundredths covers at least one whole
  // window, wherever it falls, and fails the check.
  constexpr std::size_t kWindow = AudioSystem::kRecordingRate / 100;
  for (std::size_t start = 0; start + kWindow <= twoRounds.size(); start += kWindow) {
    ASSERT_GT(test::Peak(std::span(twoRounds).subspan(start, kWindow)), 0.01f) << start;
  }

  MainMediaPlayer::StopPlaying();
  const auto ending = listen(0.6f);
  // A tenth of a second after the stop the tone must still be heard, and at the end there must be
  // complete silence: it fades instead of breaking off.
  EXPECT_GT(test::Peak(std::span(ending).subspan(10 * kWindow, kWindow)), 0.005f);
  EXPECT_LT(test::SharpestBend(ending), 2 * ownBend);
  EXPECT_EQ(test::Peak(std::span(ending).last(kWindow)), 0);
}

TEST(ActivationRoad, EveryRecordOfTheSampleCatalogueHasItsScene) {
  Rig rig;
  for (const ActivationPtr& record : ActivationDataLoader::Records()._activationData) {
    Object* scene = ActivationDataLoader::Instance().LoadActivationFromAssetBundle(record->Scene);
    ASSERT_TRUE(scene) << record->Scene.Text();
    // Holds in both directions: a scene has a ShowPopup exactly when its record carries that tag.
    EXPECT_EQ(!scene->GetAllBelow<ShowPopup>().empty(), record->Tags == "ShowPopup")
        << record->Name.Text();
    // No frame runs in this loop, so the scene is removed at once and doesn't wait for one.
    scene->DestroyImmediately();
  }
}

TEST(ActivationRoad, TagsAndTypesChooseHowItStarts) {
  Rig rig;
  // This record asks for no intention: its voice begins right after the tap.
  TapActivation(rig, {"Amethyst", "Starseed Harmonization", "Seven Sisters"});
  EXPECT_EQ(rig.Voice(), "Seven Sisters_voiceText.ogg");
  ASSERT_TRUE(AwaitTone(rig));

  TapActivation(rig, {"Ruby", "Elemental Harmonizing", "Four Directions"});
  // Five seconds pass in silence, because this one starts only when Activate is tapped.
  rig.Run(5, 0.25f);
  EXPECT_EQ(rig.Tone() + rig.Voice(), "");
  rig.Tap("Activate");
  rig.Settle();
  EXPECT_EQ(rig.Voice(), "Four Directions_voiceText.ogg");

  TapActivation(rig, {"Ruby/Light Packets", "Hearth Light"});
  EXPECT_TRUE(rig.Sees("working with this Light Packet"));
  EXPECT_EQ(rig.Voice(), "Intention_lightPacket.ogg");
  // Even after 20 seconds there is no tone, since the intention has not been given.
  rig.Run(20, 0.25f);
  EXPECT_EQ(rig.Tone(), "");
  SetIntention(rig);
  // A light packet uses the intention up at once, whereas a frequency keeps it until it is
  // stopped.
  EXPECT_FALSE(IntentionManager::HasIntention());
  EXPECT_EQ(rig.Voice(), "Hearth Light_voiceText.ogg");

  TapActivation(rig, {"Ember"});
  SetIntention(rig);
  EXPECT_EQ(rig.Voice(), "MeetTyvra.ogg");
  ASSERT_TRUE(AwaitTone(rig));
  // Another voice takes the place of the record's own, which must not even be looked for.
  EXPECT_EQ(rig.Logged("Ember_voiceText"), 0);
}

TEST(ActivationRoad, AWaitingToneBeginsWhenTheLightIsTouched) {
  Rig rig;
  TapActivation(rig, {"Luminescence", "First Light"});
  EXPECT_EQ(rig.Voice(), "First Light_voiceText.ogg");
  rig.Tap("Media Bar/Information");
  rig.Settle();
  EXPECT_TRUE(rig.Sees(ActivationDataLoader::GetActivationDataFromName("First Light")->Text));
  rig.Tap("OK");
  // AwaitTone gives up here: the end of the voice isn't enough, and the tone waits for the touch.
  EXPECT_FALSE(AwaitTone(rig));

  const auto controls = World::Current().Root().GetAllBelow<ColliderButton>();
  // Exactly one control must exist, as the next line takes the first and taps where the camera
  // shows it.
  ASSERT_EQ(controls.size(), 1u);
  rig.TapAt(Camera::Main()->WorldToScreen(controls.front()->Owner().Position()));
  rig.Settle();
  EXPECT_EQ(rig.Tone(), "Tones/FirstLight.ogg");
}

TEST(ActivationRoad, AMissingSceneOrClipIsLoggedAndTheActivationGoesOn) {
  // Lost names a scene that doesn't exist but has a tone; Mute names a missing clip.
  Rig rig(test::WithCatalogue(std::string(test::kShortCatalogueHeader) +
                              "Lost,,Master,None,Frequency,Tones/Ember,Nowhere,x\n"
                              "Mute,,Master,Starseed Harmonization,Frequency,Gone,TidePool,x\n"));
  TapActivation(rig, {"Master", "Lost"});
  EXPECT_EQ(rig.Logged("Scene \"Nowhere\""), 1);
  EXPECT_EQ(rig.Logged("Main 2147483647"), 1);
  EXPECT_EQ(Sky::Current(), MainLogic::Instance()._masterSkybox);
  SetIntention(rig);
  ASSERT_TRUE(AwaitTone(rig));

  TapActivation(rig, {"Starseed Harmonization", "Mute"});
  EXPECT_EQ(rig.Tone(), "");
  // Even without a tone the activation counts as running and can be stopped.
  rig.Tap("Media Bar/Stop");
  EXPECT_TRUE(MainLogic::IsEarthActive());
}

TEST(Intentions, OnlyTheLastActionRunsAndItMayAskAgain) {
  Rig rig({.start = test::RigOptions::Start::SkipIntro});
  Object& owner = Object::Create("Caller");
  std::string ran;
  const auto ask = [&](auto action) {
    IntentionManager::SetAnIntention(Type::AQUA_PLASMA_PYRAMIDS, Bind(owner, action));
  };
  // Never runs, because the next call replaces it before an answer is given.
  ask([&] { ran += "replaced"; });
  ask([&] {
    ran += "first ";
    // Asks again from inside the running action. The new request must survive the end of the old
    // one, so the first answer leaves no intention set and the popup waits for a second.
    ask([&] { ran += "second"; });
  });
  rig.Settle();
  EXPECT_EQ(rig.Voice(), "Intention_pyramids.ogg");
  SetIntention(rig);
  EXPECT_FALSE(IntentionManager::IsIntentionSet());
  SetIntention(rig, "Calm");
  EXPECT_EQ(ran, "first second");
  EXPECT_NEAR(Bottom(rig, "Intention Box"), 10, 0.5f);

  // The type doesn't match the one that was asked for, so this call changes nothing.
  IntentionManager::HideAndClearIntention(Type::FREQUENCY);
  rig.Settle();
  EXPECT_TRUE(rig.Sees("Calm"));
  IntentionManager::HideAndClearIntention(Type::AQUA_PLASMA_PYRAMIDS);
  // The intention stays set while the box is on its way out and is cleared only after that.
  EXPECT_TRUE(IntentionManager::IsIntentionSet());
  rig.Settle();
  EXPECT_FALSE(IntentionManager::IsIntentionSet());
  EXPECT_FALSE(rig.Sees("Calm"));
}

}  // namespace
}  // namespace aurelith
