/*
 * Small scene components are run on simulated devices: a screen flash driven by a routine, objects
 * that go away on certain platforms, and a button in the world that is pressed by mouse or finger.
 * The platform tests build a new stage for each device kind and set the kind before the scene is
 * made, since the components may read it as they are created.
 */
#include "app/widgets/ScreenFlash.h"
#include "engine/physics/ColliderButton.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "support/SceneText.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

using namespace engine;
using platform::SystemKind;

TEST(ScreenFlash, RunsToWhiteAndBack) {
  test::Stage stage;
  Object& object = test::MakeScene(
      R"({"MeshRenderer": {"material": {"shader": "Flash", "blend": 1}}, "ScreenFlash": {}})");
  // A reference follows the value while the routine changes it. The material starts at 1, and the
  // flash component has set it to 0 before the first frame.
  const float& blend = object.Need<MeshRenderer>().material->blend;
  auto& flash = object.Need<ScreenFlash>();
  EXPECT_EQ(blend, 0);

  const RoutineHandle routine = flash.StartRoutine(ScreenFlash::FlashToWhite(2));
  stage.Run(0.5f);
  EXPECT_NEAR(blend, 0.25f, 0.01f);
  // Half a second of the 2 has run, so 1.5 remain and 1.6 leaves a small margin. The routine is
  // still running in the frame that reaches 1 and ends in the next.
  ASSERT_TRUE(stage.RunUntil([&] { return blend == 1; }, 1.6f));
  EXPECT_TRUE(routine.IsRunning());
  stage.Frame();
  EXPECT_FALSE(routine.IsRunning());

  // A duration of 0 takes effect inside StartRoutine, without waiting for a frame.
  flash.StartRoutine(ScreenFlash::FlashToTransparent(0));
  EXPECT_EQ(blend, 0);
}

TEST(RemoveIfPlatform, HonoursEveryPlatformsFlag) {
  // The text lists the flags whose objects survive, each followed by a space as the loop below
  // writes them. Linux counts as PC and DESKTOP, Android and IOS as MOBILE, and ALL survives
  // nowhere.
  for (const auto& [kind, kept] : {std::pair{SystemKind::Android, "IOS PC MAC DESKTOP "},
                                   {SystemKind::IOS, "ANDROID PC MAC DESKTOP "},
                                   {SystemKind::Linux, "ANDROID IOS MAC MOBILE "},
                                   {SystemKind::Mac, "ANDROID IOS PC MOBILE "}}) {
    test::Stage stage;
    stage.device.kind = kind;
    const Object& scene = test::MakeScene(R"({
      "define": {"flag": {"each": ["ANDROID", "IOS", "PC", "MAC", "DESKTOP", "MOBILE", "ALL"]}},
      "children": [{"repeat": 7, "name": "$flag", "RemoveIfPlatform": {"MyBitmaskEnum": "$flag"}}]})");
    std::string names;
    for (const Object* child : scene.Children()) names += child->Name() + ' ';
    EXPECT_EQ(names, kept);
  }
}

TEST(ColliderButton, IsPressedOnceByAMouseOrAFingerThatComesDownOnIt) {
  constexpr Vec2 kMiddle{270, 480};
  constexpr Vec2 kCorner{20, 20};
  for (const SystemKind kind : {SystemKind::Linux, SystemKind::Android}) {
    test::Stage stage;
    stage.device.kind = kind;
    Object::Create("Camera").Add<Camera>();
    test::MakeScene(R"({"children": [
      {"name": "Button", "position": [0, 0, 20], "SphereCollider": {}, "ColliderButton": {}, "MobileColliderTest": {}},
      {"name": "Wall", "position": [0, 0, 10], "hidden": true, "BoxCollider": {}}]})");
    auto& button = test::Named<ColliderButton>("Button");
    int presses = 0;
    button.pressed.Add(
        Bind(button, [&](ColliderButton& sender) { presses += &sender == &button; }));

    stage.TapAt(kMiddle);
    EXPECT_EQ(presses, 1);

    // Three attempts must leave the count at 1: a pointer that comes down elsewhere and slides on,
    // a tap while a second pointer is held in the corner, and a tap with the wall at depth 10 in
    // front of the button at 20.
    stage.Drag(kCorner, kMiddle);
    stage.Press(kCorner, 1);
    stage.TapAt(kMiddle);
    stage.Lift(kCorner, 1);
    Object::Find("Wall")->Show();
    stage.TapAt(kMiddle);
    EXPECT_EQ(presses, 1);

    // With the wall hidden again, the interface panel is the one thing left that can stop the tap.
    Object::Find("Wall")->Hide();
    Rect& screen = Rect::Of(Object::Create("Interface"));
    screen.Add<Canvas>();
    screen.AddChild("Panel").Add<Image>();
    stage.TapAt(kMiddle);
    EXPECT_EQ(presses, 1);
  }
}

}  // namespace
}  // namespace aurelith
