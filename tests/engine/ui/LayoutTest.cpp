/*
 * Lays out rectangles, stacks, masks and canvases on a test stage and checks where they end up and
 * which of them a touch would hit. Sizes are in canvas units and screen bounds in pixels; the two
 * agree on the starting screen of 540 x 960. Changes are usually followed by a frame, which is
 * when stacks arrange their children again. Expected positions count from the bottom left, while
 * stacks fill from the top.
 */
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "support/CanvasStage.h"
#include "support/Near.h"

namespace engine {
namespace {

using test::Near;
using testing::ElementsAre;
using testing::IsEmpty;

// Matches a box by its lower left corner and its size, within a hundredth.
auto LiesAt(Vec2 corner, Vec2 size) {
  return testing::AllOf(testing::Field(&Box::min, Near(corner, 0.01f)),
                        testing::Field(&Box::max, Near(corner + size, 0.01f)));
}

class Layout : public testing::Test, public test::CanvasStage {};

TEST_F(Layout, AnchoredRectanglesFollowAResizedScreen) {
  // The insets are left, top, right and bottom: 540 - 10 - 30 = 500 wide, 960 - 20 - 40 = 900
  // high.
  Rect& panel = root.AddChild("Panel").Fill({10, 20, 30, 40});
  Rect& close = panel.AddChild("Close").Place(Anchor::kTopRight, {-5, -5}, {50, 50});
  Rect& bar = root.AddChild("Bar").Dock(Anchor::kBottom, 80, {.left = 8, .right = 2, .bottom = 4});
  EXPECT_THAT(panel.ScreenBounds(), LiesAt({10, 40}, {500, 900}));
  EXPECT_THAT(close.ScreenBounds(), LiesAt({455, 885}, {50, 50}));
  EXPECT_THAT(bar.ScreenBounds(), LiesAt({8, 4}, {530, 80}));

  device.screenSize = {1080, 2400};
  Frame();
  // The canvas stays 540 wide and grows in height, so a unit is now two pixels. The button's
  // corner at (455, 1125) units is at (910, 2250) on the screen.
  EXPECT_THAT(root.Size(), Near(Vec2{540, 1200}));
  EXPECT_THAT(close.ScreenBounds(), LiesAt({910, 2250}, {100, 100}));

  panel.SetWidth(200);
  // The delta is measured against the span of the anchors: 200 - 540 = -340, and -60 for the
  // insets above and below.
  EXPECT_THAT(panel.SizeDelta(), Near(Vec2{-340, -60}));
  close.SetLocalPosition({0, 0});
  // Positions refer to the pivot, which Place put in the button's top right corner.
  EXPECT_THAT(close.ScreenBounds().max, Near(panel.ScreenBounds().Centre()));
  close.PlaceAtPixel({300, 700});
  EXPECT_THAT(close.ScreenBounds().max, Near(Vec2{300, 700}));
}

TEST_F(Layout, ScaleAndRotationApplyAboutThePivot) {
  Rect& arm = AddBox("Arm", {200, 200}, {100, 10});
  arm.Add<Image>();
  arm.Owner().SetLocalRotation(Euler(0, 0, 90));
  arm.Owner().SetLocalScale(2);
  // The pivot is the lower left corner. A quarter turn points the length of 100 x 2 upwards and
  // the thickness of 10 x 2 to the left.
  EXPECT_THAT(arm.ScreenBounds(), LiesAt({180, 200}, {20, 200}));
  EXPECT_THAT(NamesAt({190, 390}), ElementsAre("Arm"));
  // This point is inside the arm only if its rotation is ignored.
  EXPECT_THAT(NamesAt({250, 205}), IsEmpty());

  // A scale of zero cannot be inverted to bring a touch into local space, so the arm must simply
  // not be hit.
  arm.Owner().SetLocalScale(0);
  EXPECT_THAT(NamesAt({200, 200}), IsEmpty());
}

TEST_F(Layout, AStackFollowsEveryChangeOfItsChildren) {
  Rect& list = AddBox("List", {0, 0}, {200, 0});
  list.Add<VerticalStack>(StackStyle{.padding = Insets::All(5), .spacing = 10, .fitHeight = true});
  Rect& a = list.AddChild("A").SetSizeDelta({0, 40});
  Rect& b = list.AddChild("B").SetSizeDelta({0, 60});
  Rect& c = list.AddChild("C").SetSizeDelta({0, 20});
  list.AddChild("Background").Add<LayoutElement>(LayoutHints{.ignore = true});
  const auto heightAfter = [&](auto change) {
    change();
    Frame();
    return list.Height();
  };

  // 5 + 40 + 10 + 60 + 10 + 20 + 5 = 150. The background opts out of the stack and adds neither
  // height nor spacing.
  EXPECT_EQ(heightAfter([] {}), 150);
  EXPECT_THAT(a.ScreenBounds(), LiesAt({5, 105}, {190, 40}));
  // A hidden child gives up its spacing as well: 150 - 60 - 10 = 80.
  EXPECT_EQ(heightAfter([&] { b.Owner().Hide(); }), 80);
  EXPECT_EQ(heightAfter([&] { b.Owner().Show(); }), 150);
  EXPECT_EQ(heightAfter([&] { c.Add<LayoutElement>(LayoutHints{.minHeight = 100}); }), 230);
  // An index past the end means last, so A moves to the bottom while the height stays.
  EXPECT_EQ(heightAfter([&] { a.Owner().SetSiblingIndex(9); }), 230);
  EXPECT_THAT(a.ScreenBounds(), LiesAt({5, 5}, {190, 40}));
  EXPECT_EQ(heightAfter([&] { b.Owner().SetParent(&root.Owner()); }), 160);
  EXPECT_EQ(b.Width(), 540);

  c.Owner().Destroy();
  // Rebuilds at once, without waiting for a frame: A alone needs 5 + 40 + 5.
  list.RebuildLayout();
  EXPECT_EQ(list.Height(), 50);
}

TEST_F(Layout, ARowSharesItsRoomAndGrowsWithItsWrappedText) {
  Rect& row = AddBox("Row", {0, 0}, {300, 0});
  row.Add<HorizontalStack>(
      StackStyle{.spacing = 10, .align = Anchor::kLeft, .stretch = false, .fitHeight = true});
  Rect& icon = row.AddChild("Icon").SetSizeDelta({40, 10});
  auto& label = row.AddChild("Label").Add<Text>("Short", TextStyle{.size = 20, .lineSpacing = 1});
  // The label takes the width that the others leave, which pushes the count against the right
  // edge.
  label.Area().Add<LayoutElement>(LayoutHints{.flexible = 1});
  auto& count = row.AddChild("Count").Add<Text>("12 more", label.Style());
  Frame();
  EXPECT_EQ(row.Height(), 20);
  EXPECT_NEAR(count.Area().ScreenBounds().max.x, 300, 0.01);

  label.SetText("A title that is far too long for one line of this row");
  Frame();
  EXPECT_THAT(count.Lines(), ElementsAre("12 more"));
  EXPECT_EQ(label.Lines().size(), 3);
  // Three lines of 20. The count must not be squeezed into wrapping, and the icon, not being
  // stretched, sits in the middle at (60 - 10) / 2 = 25.
  EXPECT_EQ(row.Height(), 60);
  EXPECT_THAT(icon.ScreenBounds(), LiesAt({0, 25}, {40, 10}));
}

TEST_F(Layout, AGroupIsAsHighAsItsMaskWhateverItsBodyHolds) {
  Rect& rows = MakeList(AddBox("List", {0, 0}, {300, 900}));
  Rect& group = rows.AddChild("Group").Add<VerticalStack>().Area();
  group.AddChild("Header").SetSizeDelta({0, 50});
  Rect& mask = group.AddChild("Mask").Add<Mask>().Area();
  Rect& body = mask.AddChild("Body").Dock(Anchor::kTop, 40);
  body.Add<VerticalStack>(StackStyle{.fitHeight = true});
  for (const char* name : {"First", "Second"})
    body.AddChild(name).SetSizeDelta({0, 70}).Add<Image>();
  rows.AddChild("Next").SetSizeDelta({0, 50}).Add<Image>();
  Frame();
  EXPECT_EQ(body.Height(), 140);
  // The body is 140 high, but its mask has no height yet. 80 below the top is therefore past the
  // header of 50 and inside the next row.
  EXPECT_THAT(NamesAt({10, 820}), ElementsAre("Next", "List"));

  // The mask now spans 50 to 150 below the top. Second would run from 120 to 190, but touches
  // reach it only down to 150, where the next row begins.
  mask.SetHeight(100);
  EXPECT_THAT(NamesAt({10, 820}), ElementsAre("First", "List"));
  EXPECT_THAT(NamesAt({10, 755}), ElementsAre("Second", "List"));
  EXPECT_THAT(NamesAt({10, 745}), ElementsAre("Next", "List"));
}

TEST_F(Layout, APopupFitsItsTextUntilItsBodyHasToScroll) {
  Rect& popup = root.AddChild("Popup").Place(Anchor::kCentre, {}, {400, 0});
  popup.Add<VerticalStack>(StackStyle{.fitHeight = true, .parentMargin = 30});
  Rect& window = popup.AddChild("Window");
  auto& body = MakeList(window).AddChild("Body").Add<Text>("Hello", TextStyle{.lineSpacing = 2});
  Rect& buttons = popup.AddChild("Buttons").SetSizeDelta({0, 56});
  buttons.Add<HorizontalStack>(StackStyle{.spacing = 20, .equal = true});
  buttons.AddChild("No");
  Rect& yes = buttons.AddChild("Yes");
  Frame();
  // One line of text and the buttons, with nothing to scroll.
  EXPECT_EQ(popup.Height(), 36 + 56);
  EXPECT_EQ(window.Owner().Need<ScrollView>().MaxOffset(), 0);

  // Without spaces, the text can only wrap inside the word.
  body.SetText(std::string(20'000, 'w'));
  Frame();
  // The popup stops 30 short of the screen at both ends, and the window gives way, not the
  // buttons. Each is (400 - 20) / 2 = 190 wide, and the second starts at 70 + 190 + 20 = 280.
  EXPECT_THAT(yes.ScreenBounds(), LiesAt({280, 30}, {190, 56}));
  EXPECT_GT(window.Owner().Need<ScrollView>().MaxOffset(), 10'000);

  device.screenSize = {540, 1200};
  Frame();
  // The limit follows the screen: 1200 - 2 x 30.
  EXPECT_EQ(popup.Height(), 1140);
}

TEST_F(Layout, HitsComeTopmostFirstFromCanvasesThatAreOn) {
  const auto addCanvas = [](Object& object, int order) -> Canvas& {
    // A fully transparent image still catches touches.
    object.Add<Image>(kClear);
    return object.Add<Canvas>(order);
  };
  addCanvas(Object::Create("Front"), 2);
  addCanvas(Object::Create("Backdrop"), 9).stage = Canvas::Stage::Backdrop;
  Canvas& outer = addCanvas(Object::Create("Outer"), 0);
  addCanvas(outer.Owner().AddChild("Raised"), 1);
  Canvas& inner = addCanvas(outer.Owner().AddChild("Inner"), 0);
  outer.Area().AddChild("Label").Add<Text>("Lets touches pass");
  // A backdrop comes last in spite of its order of 9. With equal orders the nested canvas lies
  // above its parent, and the label is not hit at all.
  EXPECT_THAT(NamesAt({9, 9}), ElementsAre("Front", "Raised", "Inner", "Outer", "Backdrop"));

  inner.SetEnabled(false);
  EXPECT_THAT(NamesAt({9, 9}), ElementsAre("Front", "Raised", "Outer", "Backdrop"));
  outer.SetEnabled(false);
  // Switching a canvas off takes the ones nested in it along, including the raised one.
  EXPECT_THAT(NamesAt({9, 9}), ElementsAre("Front", "Backdrop"));
  EXPECT_THAT(NamesAt({-9, 9}), IsEmpty());
}

}  // namespace
}  // namespace engine
