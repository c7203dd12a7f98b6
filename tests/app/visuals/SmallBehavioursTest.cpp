/*
 * Tests small components that turn, time, hide or light their objects, mostly one behaviour to a
 * test. Each test adds a component to an object in the shared stage, lets time pass, and reads the
 * object or the camera's post-processing profile. Several tests hide and show the object, or
 * destroy it, because the components start over or restore what they changed at those moments.
 */
#include "app/visuals/AnimateFlare.h"
#include "app/visuals/CallActionWhenInvisible.h"
#include "app/visuals/CirclePulse.h"
#include "app/visuals/CleanupOnPlay.h"
#include "app/visuals/DisableGameObjectAfterTime.h"
#include "app/visuals/EnableDisableTiming.h"
#include "app/visuals/LookAtCamera.h"
#include "app/visuals/ModifyPostProcessing.h"
#include "app/visuals/MoveSinSphere.h"
#include "app/visuals/RemoveScriptAfterTime.h"
#include "app/visuals/RotateAround.h"
#include "app/visuals/SetBloom.h"
#include "app/visuals/SystemSwitches.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "support/Carrying.h"
#include "support/Near.h"
#include "support/SceneText.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

using test::Carrying;
using test::Near;

// Gives each test a stage whose camera has post-processing. The stage comes first, since the other
// two members refer to objects that live in it.
class SmallBehaviours : public testing::Test {
 protected:
  test::Stage stage;
  Object& camera = Carrying<Camera>().Owner();
  PostProcessing& post = camera.Add<PostProcessing>();
};

TEST_F(SmallBehaviours, AnEndlessRotationGoesOnFromWhereEachCycleEnded) {
  Object& object = Object::Create("Wheel");
  RotateAround::CreateComponent(object, {0, 50, 0}, 1).SetEaseInOut();
  // Lets the rotation start before the time is measured.
  stage.Frame();
  stage.Run(2.25f, 0.125f);
  // Two whole cycles of 50 degrees, then a quarter of the third. Eased in and out that is 3 *
  // 0.25² - 2 * 0.25³ = 0.15625 of a cycle, 107.8 degrees together.
  EXPECT_NEAR(EulerAngles(object.Rotation()).y, 100 + 50 * 0.15625f, 0.01f);
}

TEST_F(SmallBehaviours, ARotationWithoutDurationStaysFinite) {
  // Dividing the elapsed time by such a duration would give infinite or undefined angles, and the
  // length of the forward vector would then no longer be 1.
  for (const float duration : {0.0f, -1.0f, 1e-30f}) {
    Object& object = Object::Create("Wheel");
    RotateAround::CreateComponent(object, {10, 20, 30}, duration);
    stage.Frames(3);
    EXPECT_NEAR(glm::length(object.Forward()), 1, 1e-3f) << duration;
  }
}

TEST_F(SmallBehaviours, TimersHideRemoveAndDestroy) {
  Object& hidden =
      Carrying<DisableGameObjectAfterTime>([](auto& c) { c._cleanupTime = 1; }).Owner();
  // A Ref turns false once its target is destroyed, so it can be asked safely afterwards. The
  // hidden object continues to exist and can be held by plain reference.
  const Ref<Component> victim = Carrying<MoveSinSphere>();
  const Ref<Component> remover = Carrying<RemoveScriptAfterTime>([&](auto& c) {
    c._cleanupTime = 1;
    c._scriptToRemove = victim;
  });
  // Has nothing to remove, and must still end by removing itself.
  const Ref<Component> aimless = Carrying<RemoveScriptAfterTime>();
  const Ref<Object> scaffold = Object::Create("Scaffold");
  scaffold->Add<CleanupOnPlay>();
  // No frame has run yet: the object is gone as soon as the component is added.
  EXPECT_FALSE(scaffold);

  stage.Run(0.9f);
  EXPECT_TRUE(hidden.IsShown() && victim && remover);
  stage.Run(0.2f);
  EXPECT_FALSE(hidden.IsShown() || victim || remover || aimless);
}

TEST_F(SmallBehaviours, ATimetableCountsEveryEntryFromEachEnabling) {
  Object& lamp = Object::Create("Lamp");
  auto& timing = Carrying<EnableDisableTiming>([&](auto& c) {
    // The later time stands first on purpose of the check: both delays count from the enabling,
    // not from the previous entry, so the lamp goes off after 1 second and on after 2.
    c._timingObjects = {{lamp, true, 2}, {lamp, false, 1}};
  });
  for (int round = 0; round < 2; ++round) {
    stage.Run(1.1f);
    EXPECT_FALSE(lamp.IsShown());
    stage.Run(1);
    EXPECT_TRUE(lamp.IsShown());
    // Hiding and showing restarts the count. In the second round the lamp begins lit and has to go
    // out again.
    timing.Owner().Hide();
    timing.Owner().Show();
  }
}

TEST_F(SmallBehaviours, ASwingReachesTheFarEndOfItsArcAfterHalfAPeriod) {
  auto& swing = Carrying<MoveSinSphere>([](auto& c) {
    c.radius = 10;
    c.sinSpeed = kPi;
    c.thetaRange = kPi / 6;
  });
  // The period is 2π / π = 2 seconds, so one second is half of it. At the far end the angle is 30
  // degrees, which gives 10 * sin 30° = 5 downwards and 10 * cos 30° = 8.66 forwards.
  stage.Run(1, 0.125f);
  EXPECT_THAT(swing.Owner().Position(), Near(Vec3{0, -5, 8.660f}));
}

TEST_F(SmallBehaviours, LookAtCameraFacesAwayOrTowardsWithItsOffset) {
  camera.SetPosition({10, 0, 0});
  Object& away = Carrying<LookAtCamera>([](auto& c) { c.offsetV3 = {0, 0, 10}; }).Owner();
  Object& towards = Carrying<LookAtCamera>([](auto& c) {
                      c._switchDirection = true;
                      c.offsetV3 = {0, 0, 10};
                    }).Owner();
  Object& onTheCamera = Carrying<LookAtCamera>().Owner();
  // Here the direction to the camera has no length, and the object has to keep its rotation.
  onTheCamera.SetPosition(camera.Position());
  stage.Frame();
  EXPECT_THAT(away.Forward(), Near(Vec3{-1, 0, 0}));
  // The offset shifts the point from which the object looks: (10, 0, 0) - (0, 0, 10) = (10, 0,
  // -10). The object facing away shows no change of direction from the same offset.
  EXPECT_THAT(towards.Forward(), Near(Normalized({1, 0, -1})));
  EXPECT_THAT(onTheCamera.Forward(), Near(kForward));
}

TEST_F(SmallBehaviours, AFlareRisesFromTheOriginEachTimeItIsShown) {
  LensFlare& flare = Carrying<LensFlare>();
  Object& sun = flare.Owner();
  sun.SetLocalPosition({0, 8, 0});
  Build([&] { sun.Add<AnimateFlare>().duration = 2; });
  for (int round = 0; round < 2; ++round) {
    stage.Run(1, 0.125f);
    // Halfway through the duration of 2 the flare has half its brightness and is still at the
    // origin. One second after the duration it is back at its own place.
    EXPECT_THAT(sun.Position(), Near(Vec3{}));
    EXPECT_NEAR(flare.brightness, 0.5f, 1e-3f);
    stage.Run(2, 0.125f);
    EXPECT_THAT(sun.Position(), Near(Vec3{0, 8, 0}));
    // The second round passes only if the place it returns to is still the original one, not a
    // position from the animation.
    sun.Hide();
    sun.Show();
  }
}

TEST_F(SmallBehaviours, SetBloomWritesItsWholeCopyBack) {
  const BloomSettings before = post.profile->bloom;
  auto& bloom = Carrying<SetBloom>([](auto& c) { c._bloomRadius = 6.5f; });
  EXPECT_EQ(post.profile->bloom.radius, 6.5f);
  // Changed by somebody else while the component lives. The whole copy is written back at the end,
  // so this change is lost together with the radius.
  post.profile->bloom.intensity = 9;
  bloom.Owner().Destroy();
  EXPECT_EQ(post.profile->bloom, before);
}

TEST_F(SmallBehaviours, AProfileLastsUntilDestructionHoweverOftenItIsEnabled) {
  const auto original = post.profile;
  const auto other = std::make_shared<PostProfile>();
  auto& modifier = Carrying<ModifyPostProcessing>([&](auto& c) { c.desktopPostProfile = other; });
  // Hiding does not give the profile back. Showing it again must not take the replacement for the
  // original, or the destruction below would restore the wrong one.
  modifier.Owner().Hide();
  EXPECT_EQ(post.profile, other);
  modifier.Owner().Show();
  modifier.Owner().Destroy();
  EXPECT_EQ(post.profile, original);
}

TEST_F(SmallBehaviours, OverridesOfBloomAndProfileMayEndInAnyOrder) {
  const auto original = post.profile;
  const float radius = original->bloom.radius;
  for (const bool earlierEndsFirst : {true, false}) {
    // Both bloom overrides are in place before the profile is replaced, so they act on the
    // original profile even while another one is in use.
    Object* earlier = &Carrying<SetBloom>([](auto& c) { c._bloomRadius = 2; }).Owner();
    Object* later = &Carrying<SetBloom>([](auto& c) { c._bloomRadius = 7; }).Owner();
    for (Object* object : {earlier, later}) {
      Build([&] {
        object->Add<ModifyPostProcessing>().desktopPostProfile = std::make_shared<PostProfile>();
      });
    }
    (earlierEndsFirst ? earlier : later)->Destroy();
    // The override that remains decides: 7 if the earlier one ended, 2 if the later one did.
    // Writing back a value saved at the start would fail in one of the two orders.
    EXPECT_EQ(original->bloom.radius, earlierEndsFirst ? 7 : 2);
    EXPECT_NE(post.profile, original);
    (earlierEndsFirst ? later : earlier)->Destroy();
    EXPECT_EQ(original->bloom.radius, radius);
    EXPECT_EQ(post.profile, original);
  }
}

// These components must accept their stored fields and then neither move their object nor give it
// children.
TEST_F(SmallBehaviours, ThoseWithoutAnEffectLoadAndLeaveTheirObjectAlone) {
  const Object& scene = test::MakeScene(R"({
      "Anchor3DInUI": {"_xPct": 0.5, "_yPct": 0.5}, "CanvasChildrenScalar": {},
      "Icosahedron": {"earthRadius": 43}, "TweenGravityForceField": {"_end": 3, "_time": 0}})");
  stage.Run(1, 0.25f);
  EXPECT_EQ(scene.LocalToWorld(), Mat4{1});
  EXPECT_EQ(scene.ChildCount(), 0U);
}

TEST_F(SmallBehaviours, CirclePulseLeavesTheSharedMaterialAlone) {
  const auto shared = Material::Create(Shader::Glow);
  auto& line = Carrying<LineRenderer>([&](auto& c) { c.material = shared; });
  line.Owner().Add<CirclePulse>();
  // The pulse colours a material of the line's own, so other users of the shared one keep their
  // white.
  EXPECT_EQ(line.material->color, kClear);
  EXPECT_EQ(shared->color, kWhite);
}

TEST_F(SmallBehaviours, ActionsRunWhenTheRendererLeavesThePicture) {
  Object& object = Carrying<LineRenderer>([](auto& c) {
                     c.positions = {{0, 0, 50}, {1, 0, 50}};
                   }).Owner();
  int calls = 0;
  object.Add<CallActionWhenInvisible>()._callWhenInvisible.Add(Bind(object, [&] { ++calls; }));
  stage.Frames(2);
  EXPECT_EQ(calls, 0);
  // The line is 50 units in front of the camera and ends up behind it. The second frame out of
  // view must not call again.
  camera.Rotate(kUp, 180);
  stage.Frames(2);
  EXPECT_EQ(calls, 1);
}

// Both systems start hidden. While the scene exists, the activator shows its system when enabled
// and the deactivator leaves its own hidden. Destroying the scene reverses both, so the dolphins
// end up visible although they were hidden before.
TEST_F(SmallBehaviours, ASwitchLeavesItsSystemInTheOppositeState) {
  Object& dolphins = Carrying<DolphinSystem>().Owner();
  Object& star = Carrying<ZovezuvStarSystem>().Owner();
  dolphins.Hide();
  star.Hide();

  Object& scene = Carrying<DolphinDeactivator>().Owner();
  // Disabled within Build, so the activator does not take effect on being added and the star stays
  // hidden until it is enabled.
  Build([&] { scene.Add<ZovezuvStarActivator>().SetEnabled(false); });
  EXPECT_FALSE(star.IsShown());
  scene.Need<ZovezuvStarActivator>().SetEnabled(true);
  EXPECT_TRUE(star.IsShown());
  EXPECT_FALSE(dolphins.IsShown());

  scene.Destroy();
  EXPECT_TRUE(dolphins.IsShown());
  EXPECT_FALSE(star.IsShown());
}

}  // namespace
}  // namespace aurelith
