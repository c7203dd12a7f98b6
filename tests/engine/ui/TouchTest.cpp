/*
 * Plays touches, wheel turns and key presses on a staged canvas and checks which button, list or
 * closer responds. Buttons made by the fixture append their object's name to `clicks`, which the
 * tests compare or empty between steps. Coordinates grow upwards, so the first row of a list lies
 * at the top of its window, from 550 to 600, and a finger moving up increases the scroll offset.
 * Calls to Run let time pass for fades, glides and springs before the result is read.
 */
#include "engine/core/Input.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Button.h"
#include "support/CanvasStage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public testing::Test, public test::CanvasStage {
 protected:
  using Stage::Run;

  Button& MakeButton(Rect& rect) {
    return rect.Add<Button>(Bind(rect, [this, &rect] { clicks.push_back(rect.Owner().Name()); }));
  }

  /// Rows of 50 in a window from 100 to 600.
  ScrollView& AddList(int count) {
    Rect& window = AddBox("List", {0, 100}, {300, 500});
    rows = MakeList(window);
    for (int i = 0; i < count; ++i) {
      Rect& row = rows->AddChild(std::to_string(i)).SetSizeDelta({0, 50});
      row.Add<Image>();
      MakeButton(row);
    }
    // Rows are laid out during a frame, so one passes before a test touches them.
    Frame();
    return window.Owner().Need<ScrollView>();
  }

  std::vector<std::string> clicks;
  Ref<Rect> rows;
};

TEST_F(Touches, TheNearestButtonGetsATapThatEndsOnIt) {
  Rect& row = AddBox("Row", {100, 100}, {300, 60});
  MakeButton(row);
  row.AddChild("Picture").Place(Anchor::kLeft, {}, {60, 60}).Add<Image>();
  Button& more = MakeButton(row.AddChild("More").Place(Anchor::kRight, {}, {20, 20}));
  // The button covers x from 380 to 400. With the padding it also takes the tap at 415, which lies
  // outside the row itself.
  more.touchPadding = Insets::All(20);

  // The picture has no button of its own, so the tap goes to the row that holds it.
  TapAt({110, 110});
  TapAt({415, 130});
  EXPECT_THAT(std::exchange(clicks, {}), ElementsAre("Row", "More"));

  // A press that starts or ends off the row is no tap. Nor does a disabled button pass its tap on
  // to the row behind it, or a button click that was hidden while pressed. A cover takes touches
  // even when its image is clear.
  Drag({200, 130}, {200, 400});
  Drag({200, 400}, {200, 130});
  more.interactable = false;
  TapAt({390, 130});
  Press({200, 130});
  row.Owner().Hide();
  Lift({200, 130});
  row.Owner().Show();
  AddBox("Cover", {}, {540, 960}).Add<Image>(kClear);
  TapAt({200, 130});
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Touches, AButtonLightsWhilePressedAndMayDestroyItself) {
  Rect& rect = AddBox("Once", {}, {100, 100});
  const auto& face = rect.Add<Image>();
  const Ref<Button> button = rect.Add<Button>(Bind(rect.Owner(), &Object::DestroyImmediately));
  Press({50, 50});
  Run(0.2f);
  EXPECT_EQ(face.highlight, button->highlight);
  Move({300, 300});
  Run(0.3f);
  EXPECT_EQ(face.highlight.a, 0);

  // Coming back before lifting makes it a click again. The handler then destroys the button's own
  // object during the click, after which the Ref tests false.
  Move({50, 50});
  Lift({50, 50});
  EXPECT_FALSE(button);
  EXPECT_THAT(NamesAt({50, 50}), IsEmpty());
}

TEST_F(Touches, ADragScrollsInsteadOfTappingAndAShakyTapStillCounts) {
  const ScrollView& list = AddList(100);
  // The finger strays by less than six units, which still counts as a tap.
  Drag({50, 575}, {53, 570});
  EXPECT_THAT(std::exchange(clicks, {}), ElementsAre("0"));

  Press({50, 200});
  Move({50, 410});
  // Resting before the lift lets the speed die away, so no fling follows.
  Run(0.5f);
  Lift({50, 410});
  Run(1);
  // The finger moved 210 units; the first ten are spent on telling a drag from a tap.
  EXPECT_NEAR(list.Offset(), 200, 0.01);
  // This point is 25 below the window's top, so it hits 200 + 25 = 225 in the list, inside row 4
  // (200 to 250). The next tap is above the window, where row 3 is clipped and must not respond.
  TapAt({50, 575});
  TapAt({50, 625});
  EXPECT_THAT(clicks, ElementsAre("4"));
}

TEST_F(Touches, AFlingGlidesUntilItIsCaught) {
  const ScrollView& list = AddList(100);
  Drag({50, 200}, {50, 500});
  Run(0.2f);
  // The finger covered only 300, so the rest comes from gliding.
  EXPECT_GT(list.Offset(), 450);
  // The tap that catches the list stops it and does not click the row beneath.
  TapAt({50, 300});
  const float caughtAt = list.Offset();
  Run(1);
  EXPECT_EQ(list.Offset(), caughtAt);
  EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Touches, TheEndsStretchAndSpringBack) {
  const ScrollView& list = AddList(20);
  Press({50, 550});
  Move({50, 150});
  // Pulled 400 past its start, the list follows only part of the way.
  EXPECT_LT(list.Offset(), -20);
  EXPECT_GT(list.Offset(), -200);
  Lift({50, 150});
  Run(1);
  EXPECT_EQ(list.Offset(), 0);

  Drag({50, 150}, {50, 550}, 3);
  Run(3);
  // Twenty rows of 50 in a window of 500 leave 500 to scroll. With one row hidden the end moves to
  // 450 and the offset is pulled back to it.
  EXPECT_EQ(list.Offset(), 500);
  rows->Owner().Child(0).Hide();
  Frame();
  EXPECT_EQ(list.Offset(), 450);
}

TEST_F(Touches, TheWheelScrollsOnlyTheListThatIsOnTop) {
  ScrollView& list = AddList(20);
  Wheel(-2, {50, 300});
  EXPECT_THAT(Input::Touches(), IsEmpty());
  Run(1);
  EXPECT_NEAR(list.Offset(), 180, 0.01);

  AddBox("Cover", {}, {540, 960}).Add<Image>();
  Wheel(-2, {50, 300});
  Run(1);
  EXPECT_NEAR(list.Offset(), 180, 0.01);

  // The list moves just far enough. Row 15 ends at 800, and 800 - 500 = 300; row 2 starts at 100,
  // above the view, so the offset becomes 100.
  list.ScrollIntoView(*rows->Children()[15]);
  EXPECT_NEAR(list.Offset(), 300, 0.01);
  list.ScrollIntoView(*rows->Children()[2]);
  EXPECT_NEAR(list.Offset(), 100, 0.01);
}

TEST_F(Touches, ALongListDrawsOnlyTheRowsInItsWindow) {
  AddList(1000).SetOffset(25'025);
  Run(2);
  const DrawList2D& drawing = Paint();
  // The view runs from 25,025 to 25,525: half of row 500, nine whole rows and half of row 510,
  // each with one quad. The two halves are clipped to the window's edges, 100 and 600.
  EXPECT_EQ(drawing.vertices.size(), 11 * 4);
  for (const auto& vertex : drawing.vertices) {
    EXPECT_NEAR(vertex.position.y, 350, 250.01);
  }
}

/// Counts the presses of the back key that reach the frame's updates.
class BackKeyCounter : public Component {
 public:
  int presses = 0;

 private:
  void OnUpdate() override { presses += Input::KeyDown(Key::Back) ? 1 : 0; }
};

TEST_F(Touches, EachPressOfTheBackKeyClosesTheTopmostOpenThingAlone) {
  std::vector<std::string> closed;
  const auto closes = [&](Rect& rect, std::function<bool()> isOpen = {}) {
    // Hiding the object takes it out of the running, so the next press reaches the one below.
    const Action close = Bind(rect, [&closed, &rect] {
      closed.push_back(rect.Owner().Name());
      rect.Owner().Hide();
    });
    rect.Add<BackKeyCloser>(close, std::move(isOpen));
  };
  // Canvases lie in their order, and only then in the order in which they were made.
  Rect& behind = Object::Create("Behind").Add<Canvas>(-1).Area();
  closes(behind.AddChild("Far"));
  closes(AddBox("Sheet", {}, {100, 100}));
  closes(AddBox("Card", {}, {100, 100}), [] { return false; });
  closes(Object::Create("Front").Add<Canvas>(1).Area().AddChild("Popup"));
  auto& counter = Object::Create("Counter").Add<BackKeyCounter>();

  // "Card" lies above "Sheet" but reports that it is not open, so it is passed over. The fourth
  // press finds nothing left to close and is the only one that the counter sees.
  for (int press = 0; press < 4; ++press) PressKey(Key::Back);
  EXPECT_THAT(closed, ElementsAre("Popup", "Sheet", "Far"));
  EXPECT_EQ(counter.presses, 1);
}

}  // namespace
}  // namespace engine
