/*
 * Boxes on a canvas are sized from their text or from their parent, and the tests check when a
 * size is taken as well as what it is. The sizer corrects its box from frame to frame, whereas the
 * parent's width is read when the child is shown.
 */
#include "app/widgets/MatchParentWidth.h"
#include "app/widgets/TextMeshResizer.h"
#include "app/widgets/TextSizer.h"
#include "engine/ui/Text.h"
#include "support/CanvasStage.h"
#include "support/Near.h"

namespace aurelith {
namespace {

using namespace engine;
using test::Near;

class Sizers : public testing::Test, public test::CanvasStage {
 protected:
  Sizers() {
    sizer.text = label;
    sizer.padding = {20, 10};
  }

  Rect& rect = AddBox("Bubble", {}, {120, 30});
  Text& label = rect.Add<Text>("A calm and quiet evening by the sea");
  TextSizer& sizer = rect.Add<TextSizer>();
};

TEST_F(Sizers, FollowTheTextWithinTheirLimits) {
  Frame();
  EXPECT_THAT(rect.Size(), Near(label.PreferredSize() + sizer.padding));
  // A size set from outside lasts until the next frame, with no call to Refresh.
  rect.SetSizeDelta({5, 5});
  Frame();
  EXPECT_THAT(rect.Size(), Near(label.PreferredSize() + sizer.padding));

  label.SetText(std::string(500, 'm'));
  Frame();
  // A text this long wraps: the width stops near 1010 and the height grows instead.
  EXPECT_NEAR(rect.Width(), 1010, 10);
  EXPECT_GT(rect.Height(), 150);

  // The new minimum has no effect until Refresh is called. It bounds the text without its padding,
  // so the box becomes 400 + 10 = 410 high.
  sizer.minSize = {0, 400};
  Frame();
  EXPECT_LT(rect.Height(), 400);
  sizer.Refresh();
  Frame();
  EXPECT_EQ(rect.Height(), 410);
}

TEST_F(Sizers, LeaveAloneTheAxesThatTheyDoNotControl) {
  sizer.controlAxes = TextSizer::Mode::None;
  auto& resizer = rect.Add<TextMeshResizer>();
  resizer.text = label;
  resizer.rectTransform = rect;
  resizer.Resize();
  Frame();
  EXPECT_THAT(rect.Size(), Near(Vec2{120, 30}));

  sizer.controlAxes = TextSizer::Mode::Vertical;
  sizer.Refresh();
  Frame();
  // The width stays at 120, which leaves 120 - 20 = 100 for the text, so the height is the one
  // preferred at 100 plus the padding of 10.
  EXPECT_THAT(rect.Size(), Near(Vec2{120, label.PreferredSize(100).y + 10}));
}

TEST_F(Sizers, TheParentsWidthIsTakenAtEachShowing) {
  Rect& child = rect.AddChild("Child").Place(Anchor::kCentre, {}, {1, 7});
  child.Add<MatchParentWidth>();
  EXPECT_THAT(child.Size(), Near(Vec2{120, 7}));
  // The parent changes while the child is hidden, and showing the child picks up the 300 at once,
  // before a frame. Its height of 7 is untouched.
  child.Owner().Hide();
  rect.SetWidth(300);
  child.Owner().Show();
  EXPECT_THAT(child.Size(), Near(Vec2{300, 7}));
}

}  // namespace
}  // namespace aurelith
