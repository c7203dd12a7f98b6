/*
 * Plays the view of the globe and checks what a viewer would see: the cube that lets the globe
 * out, the creatures that come and go, and the return after other scenes. The tests run simulated
 * time through the rig, often in quarter-second frames, and read the expected end values from the
 * components' own fields. ExpectTheLivingView is the shared finish: the intro, a skipped intro and
 * a stopped scene must end in the same state.
 */
#include "app/globe/CameraControl.h"
#include "app/shell/MainLogic.h"
#include "app/visuals/CubeIntroAnimation.h"
#include "app/visuals/SystemSwitches.h"
#include "app/visuals/Tesseract.h"
#include "app/visuals/creatures/Apparition.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/space/Space.h"
#include "support/Rig.h"

namespace aurelith {
namespace {

using test::Rig;
using Start = test::RigOptions::Start;

// Four of these make a second, which the frame count in SecondsInSight relies on.
constexpr float kLongFrame = 0.25f;

// Throws instead of returning null, so a renamed object ends the test with its name. Inactive
// objects have to be found too, as the checks on "Plexus" and "Flight" need.
Object& Named(std::string_view name) {
  if (Object* object = Object::Find(name)) return *object;
  throw std::runtime_error("no object is named " + std::string(name));
}

CubeIntroAnimation& Cube() { return Named("Cube").Need<CubeIntroAnimation>(); }

/// Whether a creature shines in full, on the screen and clear of the globe.
bool IsInSight(const Object& creature) {
  if (!creature.IsActive() || creature.Need<Apparition>().material->color.a < 0.9f) return false;
  const Vec3 pixel = Camera::Main()->WorldToScreen(creature.Position());
  // Pixels become shares of the screen, so a point from 0 to 1 on both axes is on it; the clamp
  // leaves just such a point unchanged.
  const Vec2 share = Vec2{pixel} / Screen::Size();
  const Vec3 sightLine = Normalized(creature.Position() - Camera::Main()->Owner().Position());
  // The cross product with a unit vector is the distance from the sight line to the origin, where
  // the globe is taken to stand. A creature in front of the globe is therefore left out as well as
  // one behind it.
  return pixel.z > 0 && share == glm::clamp(share, 0.0f, 1.0f) &&
         glm::length(glm::cross(creature.Position(), sightLine)) > kGlobeRadius;
}

float SecondsInSight(Rig& rig, const Object& creature, int seconds) {
  float inSight = 0;
  for (int frame = 0; frame < seconds * 4; ++frame) {
    rig.Frame(kLongFrame);
    if (IsInSight(creature)) inSight += kLongFrame;
  }
  return inSight;
}

void ExpectTheLivingView(Rig& rig) {
  const CubeIntroAnimation& cube = Cube();
  EXPECT_FLOAT_EQ(cube._tesseract->scale, cube._tesseractEndScale);
  EXPECT_FLOAT_EQ(cube._postProcessingBehaviour->profile->bloom.radius, cube._endBloomRadius);
  EXPECT_FLOAT_EQ(cube._light->Need<Light>().intensity, cube._introLightIntensityEnd);
  EXPECT_FALSE(Named("Plexus").IsActive());
  for (const char* name : {"Zovezuv Star", "Star Dust", "Sun Flare", "Fairy"}) {
    EXPECT_TRUE(Named(name).IsActive()) << name;
  }
  EXPECT_GT(SecondsInSight(rig, Named("Dolphin"), 5), 0);

  const Vec3 sunlight = cube._light->Forward();
  // Above 0.3 the sun shines within about 72 degrees of the way the camera looks, so the lit side
  // faces us.
  EXPECT_GT(glm::dot(sunlight, Camera::Main()->Owner().Forward()), 0.3f) << "we see the night";
  rig.Run(5, kLongFrame);
  EXPECT_GT(glm::distance(cube._light->Forward(), sunlight), 0.02f) << "the sun stands still";
}

TEST(EarthView, TheCubeGrowsAndLetsTheGlobeOutOfItsLight) {
  Rig rig({.start = Start::AtIntro});
  while (!Object::Find(MainLogic::kEarthName)) rig.Frame(0);
  rig.Run(4, kLongFrame);
  const CubeIntroAnimation& cube = Cube();
  const auto size = [&] { return cube.Owner().LocalScale().x; };
  const auto& heart = Named("Cube Heart").Need<MeshRenderer>();
  EXPECT_EQ(size(), cube._baseScale);

  rig.Tap("Intro Screen");
  rig.Run(0.5f + cube._speedUpTime + 2);
  EXPECT_NEAR(size(), cube._maxScale, 0.1f);
  EXPECT_FALSE(MainLogic::IsEarthActive());

  ASSERT_TRUE(rig.RunUntil(MainLogic::IsEarthActive, 0.4f));
  EXPECT_GT(heart.Bounds().radius, kGlobeRadius);
  EXPECT_GT(heart.tint.a, 0.99f);
  // Three steps follow the moment the globe appears: after 0.9 s the tesseract still has its start
  // size, after 1.7 s the cube has shrunk to nothing, and after 2.4 s the strong gravity is on.
  rig.Run(0.9f);
  EXPECT_EQ(cube._tesseract->scale, cube._tesseractStartScale);
  rig.Run(0.8f);
  EXPECT_EQ(size(), 0);
  EXPECT_FALSE(cube._strongGravity->IsActive());
  rig.Run(0.7f);
  EXPECT_TRUE(cube._strongGravity->IsActive());

  rig.Run(7, kLongFrame);
  EXPECT_EQ(heart.tint.a, 0);
  ExpectTheLivingView(rig);
}

TEST(EarthView, SkippingTheIntroEndsInTheSameView) {
  Rig rig({.start = Start::SkipIntro});
  rig.Run(3, kLongFrame);
  EXPECT_FALSE(Cube().Owner().IsActive());
  ExpectTheLivingView(rig);
}

TEST(EarthView, TheWingedFigureIsSeenFromFarAndNearAndLeavesUnseen) {
  Rig rig;
  const Object& figure = Named("Flight");
  EXPECT_FALSE(figure.IsActive());
  rig.PressKey(platform::Key::Z);
  EXPECT_GE(SecondsInSight(rig, figure, 45), 15);

  CameraControl::ZoomIn(155, 1, 0);
  rig.Run(2, kLongFrame);
  rig.PressKey(platform::Key::Z);
  EXPECT_FALSE(IsInSight(figure));
  EXPECT_GE(SecondsInSight(rig, figure, 30), 8);
  bool seenLast = false;
  ASSERT_TRUE(rig.RunUntil(
      [&] {
        // Overwritten on each frame in which she is active, so it ends up telling about the last
        // one before she went.
        if (figure.IsActive()) seenLast = IsInSight(figure);
        return !figure.IsActive();
      },
      60));
  EXPECT_FALSE(seenLast);

  EXPECT_GT(SecondsInSight(rig, figure, 110), 0) << "she does not come back by herself";
}

TEST(EarthView, TheFairyFadesAwayAndReturnsWithinSevenMinutes) {
  Rig rig({.start = Start::SkipIntro});
  const Object& fairy = Named("Fairy");
  EXPECT_GT(SecondsInSight(rig, fairy, 40), 20);
  ASSERT_TRUE(rig.RunUntil([&] { return !fairy.IsActive(); }));
  EXPECT_LT(fairy.Need<Apparition>().material->color.a, 0.05f);

  // 310 s away and then up to 80 s of watching make 390 s, which is within the seven minutes.
  rig.Run(310, kLongFrame);
  EXPECT_FALSE(fairy.IsActive());
  EXPECT_GT(SecondsInSight(rig, fairy, 80), 0);
}

TEST(EarthView, ComesBackWholeAfterScenesThatSwitchItAndAScan) {
  Rig rig({.start = Start::SkipIntro});
  Object& scene = Object::Create("Scene");
  scene.Add<EarthActivator>();
  scene.Add<ZovezuvStarActivator>();
  scene.Add<DolphinDeactivator>();
  EXPECT_FALSE(Named("Dolphin").IsActive());
  scene.Destroy();
  rig.Frame();
  EXPECT_FALSE(MainLogic::IsEarthActive());
  EXPECT_EQ(Object::Find("Sun Flare"), nullptr);
  // The globe is off already; a second call must not upset the return that StopActivation brings.
  MainLogic::DisableEarth();

  MainLogic::StopActivation(true);
  rig.Run(3, kLongFrame);
  ExpectTheLivingView(rig);
}

}  // namespace
}  // namespace aurelith
