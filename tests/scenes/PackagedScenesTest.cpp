/*
 * Plays the rows of the packaged catalogue and checks that scenes, voices and tones start and that
 * nothing stays changed afterwards. Play wraps rows in a playlist, ExpectSceneAndClips waits for
 * the scene and its voice, and Surroundings turns the shared state into one string. That string is
 * taken before the first scene, during each one and after it, so whatever a scene leaves behind
 * shows as a difference between two texts.
 */
#include <set>

#include "app/catalogue/ActivationDataLoader.h"
#include "app/globe/CameraControl.h"
#include "app/playback/MediaPlayerManager.h"
#include "app/playlists/Playlists.h"
#include "app/shell/MainLogic.h"
#include "app/visuals/MainCamera.h"
#include "app/visuals/Tesseract.h"
#include "engine/core/Screen.h"
#include "engine/render/PostProcessing.h"
#include "support/Rig.h"

namespace aurelith {
namespace {

using namespace engine;
using test::Rig;

constexpr float kLongFrame = 0.25f;
// An upper limit for waiting, in seconds: at 0.25 s a frame it allows 120 frames.
constexpr float kLongestScan = 30;

ActivationPtr Row(std::string_view name) {
  return ActivationDataLoader::GetActivationDataFromName(name);
}

/// Plays the rows as a playlist does, which asks no questions.
void Play(const ActivationList& rows) {
  const auto playlist = std::make_shared<Playlist>("All");
  playlist->_useIthaneVoice = true;
  for (const ActivationPtr& row : rows) playlist->AddActivation(row, 600);
  MainLogic::PlayPlaylist(playlist);
}

/// All that a scene can change outside itself, in words.
std::string Surroundings() {
  // One text lets a single EXPECT_EQ compare everything, and a failure prints which part differs.
  // Whatever else a scene learns to change belongs in here, or its leftovers go unnoticed.
  const MainLogic& logic = MainLogic::Instance();
  const CameraControl& camera = CameraControl::Instance();
  const PostProfile& profile = *MainCameraObject().Need<PostProcessing>().profile;
  const BloomSettings& bloom = profile.bloom;
  return fmt::format(
      "pinch {} to {}, view {}, bloom {} {} by {} from {} knee {} dirt {} {} steady {}, "
      "antialiasing {}, globe {}, probe {}, star {}, dolphins {}, grid {}, pyramids {}, "
      "tesseract {}",
      camera._minCameraDistance, camera._maxCameraDistance,
      MainCameraObject().Need<Camera>().fieldOfView, profile.bloomEnabled, bloom.intensity,
      bloom.radius, bloom.threshold, bloom.softKnee,
      static_cast<const void*>(bloom.lensDirtTexture.get()), bloom.lensDirtIntensity,
      bloom.antiFlicker, profile.antialiasing, MainLogic::IsEarthActive(),
      Object::Find(MainLogic::kReflectionProbeName)->IsActive(), logic._merkaba->IsActive(),
      logic._dolphins->IsActive(), logic._gridLines->IsActive(), logic._pyramids->IsActive(),
      logic._tesseract->Owner().IsActive());
}

bool DragTurnsTheCamera(Rig& rig) {
  // Directions are compared, not positions, so a change of distance does not count as turning; 0.2
  // between unit vectors is about 11 degrees.
  const Vec3 before = Normalized(MainCameraObject().Position());
  rig.Drag({150, 820}, {400, 820});  // Through the sky, where no pyramid stands.
  return glm::distance(before, Normalized(MainCameraObject().Position())) > 0.2f;
}

void ExpectSceneAndClips(Rig& rig, const ActivationData& row) {
  rig.Run(1, kLongFrame);
  // A row that is tagged "Scanner" begins with a scan, which has its own voice.
  const std::string voice = row.Name.Text() + "_voiceText.ogg";
  // Ends as soon as the voice is right; when the time runs out, the check on the voice below
  // fails.
  for (float waited = 0; rig.Voice() != voice && waited < kLongestScan; waited += kLongFrame) {
    rig.Frame(kLongFrame);
  }
  const Object* scene = Object::Find(row.Scene.Text());
  EXPECT_TRUE(scene && scene->IsActive());
  EXPECT_EQ(rig.Voice(), voice);
  EXPECT_TRUE(std::filesystem::exists(Outside::AssetsFolder() / (row.Audio.Text() + ".ogg")));
}

TEST(PackagedScenes,
     EveryRowAndBuiltInEntryPlaysAndLeavesNothingBehindWhetherItIsStoppedOrFollowed) {
  Rig rig;
  const std::string atEarth = Surroundings();
  // A list of its own, because the entries of the built-in playlists are added below and the
  // catalogue must stay as it is.
  ActivationList rows = ActivationDataLoader::Records()._activationData;
  ASSERT_FALSE(rows.empty() || Playlists::GetIncludedPlaylists().empty());
  for (const PlaylistPtr& playlist : Playlists::GetIncludedPlaylists()) {
    for (const auto& entry : playlist->_activationPlaylistDatas)
      rows.push_back(entry._activationData);
  }

  std::vector<std::string> playedAlone;
  for (const ActivationPtr& row : rows) {
    SCOPED_TRACE(row->Name.Text());
    Play({row});
    ExpectSceneAndClips(rig, *row);
    // Taken while the scene plays, one for each row in order, so that index i finds it again in
    // the second round.
    playedAlone.push_back(Surroundings());

    MediaPlayerManager::sClose();
    rig.Run(1, kLongFrame);
    EXPECT_EQ(Object::Find(row->Scene.Text()), nullptr);
    EXPECT_EQ(Surroundings(), atEarth);
    EXPECT_TRUE(DragTurnsTheCamera(rig));
  }

  Play(rows);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i]->Name.Text());
    // Play has already started row 0. From there each scene follows another directly, and its
    // surroundings must be just what they were when it played alone.
    if (i > 0) MediaPlayerManager::Instance().PlayNext();
    ExpectSceneAndClips(rig, *rows[i]);
    EXPECT_EQ(Surroundings(), playedAlone[i]);
  }
  MediaPlayerManager::sClose();
  rig.Run(1, kLongFrame);
  EXPECT_EQ(Surroundings(), atEarth);
}

// Their timetables call operations and make things long after they were built.
TEST(PackagedScenes, RunForMinutesWithoutAFaultFromTheirOwnCameraDistance) {
  Rig rig;
  std::set<std::string> seen;
  for (const ActivationPtr& row : ActivationDataLoader::Records()._activationData) {
    // The insert tells false for a scene seen before, so rows that share a scene run it once.
    if (!seen.insert(row->Scene.Text()).second) continue;
    SCOPED_TRACE(row->Scene.Text());
    // The one scene that sets the camera itself is skipped after a moment.
    Play({Row("One Earth")});
    rig.Run(0.5f, kLongFrame);
    Play({row});
    rig.Run(90, kLongFrame);
    EXPECT_THAT(rig.TakeExceptions(), testing::IsEmpty());
    // The camera is to stand 195 from the origin when the globe is there and 128 when it is not,
    // whatever the scene before had set.
    EXPECT_NEAR(glm::length(MainCameraObject().Position()), MainLogic::IsEarthActive() ? 195 : 128,
                0.1f);
  }
}

TEST(PackagedScenes, TheBeginControlStartsTheToneByTouchAndByMouseAndThenGoesAway) {
  for (const auto kind : {platform::SystemKind::Android, platform::SystemKind::Linux}) {
    test::RigOptions options;
    options.stage.device.kind = kind;
    // Each system gets a rig of its own, since the kind is handed over when the rig is built.
    Rig rig(options);
    MainLogic::PlayActivation(Row("Morning Light"), true);
    rig.Run(30, kLongFrame);
    const Object& control = *Object::Find("DawnThreshold")->FindBelow("Begin");
    const Vec2 middle = Screen::Size() * 0.5f;

    // 300 pixels off the middle misses the control, so no tone may start and the control must
    // stay.
    rig.TapAt(middle + Vec2{0, 300});
    rig.Run(2, kLongFrame);
    EXPECT_EQ(rig.Tone(), "");
    EXPECT_TRUE(control.IsActive());

    rig.TapAt(middle);
    rig.Run(2, kLongFrame);
    EXPECT_EQ(rig.Tone(), "Tones/MorningLight.ogg");
    EXPECT_FALSE(control.IsActive());
  }
}

}  // namespace
}  // namespace aurelith
