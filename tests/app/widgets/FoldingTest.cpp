#include "app/widgets/GenericUIGroup.h"
#include "app/widgets/SlidingWidget.h"
#include "app/widgets/UITransitionHelper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/CanvasStage.h"

namespace aurelith {
namespace {

using namespace engine;

constexpr float kRowHeight = 50;
constexpr float kFold = 0.5f;
constexpr float kSlide = 0.3f;

/// A group of rows on a canvas, folded by a tap on its header. Its body fits its rows, as the
/// templates' bodies do.
class Groups : public testing::Test, public test::CanvasStage {
 protected:
  using CanvasStage::Run;

  GenericUIGroup& MakeGroup(bool withArrow, bool startExpanded) {
    GenericUIGroup* made = nullptr;
    Build([&] {
      Rect& box = AddBox("Group", {0, 100}, {410, 600});
      auto& group = box.Add<GenericUIGroup>();
      group._groupName = box.AddChild("Title").Add<Text>("");
      group._bodyMask = box.AddChild("Mask").Place(Anchor::kTopLeft, {}, {410, 0});
      group._body = group._bodyMask->AddChild("Body")
                        .Add<VerticalStack>(StackStyle{.fitHeight = true})
                        .Area();
      if (withArrow) group._expandCollapseGraphicTransform = box.AddChild("Arrow");
      group._startExpanded = startExpanded;

      // Like the location list, the header may add rows just before it unfolds the group.
      Rect& header = AddBox("Header", {}, {410, 56});
      header.Add<Image>(kWhite);
      header.Add<Button>(Bind(group, [this, &group] {
        AddRows(group, std::exchange(rowsOnNextTap, 0));
        group.ExpandCollapse();
      }));
      made = &group;
    });
    return *made;
  }

  void TapHeader() { TapAt({205, 28}); }

  /// Long enough for a fold and the frame before it starts.
  void AwaitFold() { Run(kFold + 0.1f); }

  static void AddRows(GenericUIGroup& group, int count) {
    for (int i = 0; i < count; ++i) {
      Object& row = Object::Create("Row");
      Rect::Of(row).SetSizeDelta({0, kRowHeight});
      group.AddChild(row);
    }
  }

  static bool IsOpen(const GenericUIGroup& group) { return group._bodyMask->Owner().IsShown(); }
  static float MaskHeight(const GenericUIGroup& group) { return group._bodyMask->Height(); }
  static float ArrowZ(const GenericUIGroup& group) {
    return EulerAngles(group._expandCollapseGraphicTransform->Owner().Rotation()).z;
  }

  int rowsOnNextTap = 0;
};

TEST_F(Groups, FoldOnlyAtRestAndOpenToRowsAddedInTheSameFrame) {
  GenericUIGroup& group = MakeGroup(/*withArrow=*/false, /*startExpanded=*/false);
  group.Init("Evening");
  EXPECT_FALSE(IsOpen(group));

  rowsOnNextTap = 3;
  TapHeader();
  group.ExpandCollapse();  // before the tweens have started
  EXPECT_TRUE(IsOpen(group));
  Run(kFold / 2);
  TapHeader();
  AwaitFold();
  EXPECT_TRUE(IsOpen(group));
  EXPECT_FLOAT_EQ(MaskHeight(group), 3 * kRowHeight);

  TapHeader();
  Run(kFold / 2);
  TapHeader();
  EXPECT_TRUE(IsOpen(group));
  AwaitFold();
  EXPECT_FALSE(IsOpen(group));
  EXPECT_FLOAT_EQ(MaskHeight(group), 0);

  // Rows that come while it is open stay behind the mask until the next opening.
  TapHeader();
  AwaitFold();
  AddRows(group, 1);
  Run(kFold);
  EXPECT_FLOAT_EQ(MaskHeight(group), 3 * kRowHeight);
  TapHeader();
  AwaitFold();
  TapHeader();
  AwaitFold();
  EXPECT_FLOAT_EQ(MaskHeight(group), 4 * kRowHeight);
}

TEST_F(Groups, TurnTheirArrowAndMayStartOpen) {
  GenericUIGroup& group = MakeGroup(/*withArrow=*/true, /*startExpanded=*/true);
  EXPECT_TRUE(IsOpen(group));
  EXPECT_NEAR(ArrowZ(group), 90, 0.01f);

  TapHeader();
  AwaitFold();
  EXPECT_FALSE(IsOpen(group));
  EXPECT_NEAR(ArrowZ(group), 270, 0.01f);

  TapHeader();
  AwaitFold();
  EXPECT_TRUE(IsOpen(group));
  EXPECT_NEAR(ArrowZ(group), 90, 0.01f);
}

/// A panel that slides between y = -400 and y = 0, with or without a background.
class Slides : public testing::Test, public test::CanvasStage {
 protected:
  using CanvasStage::Run;

  UITransitionHelper& MakePanel(bool startOut, bool withBackground) {
    UITransitionHelper* made = nullptr;
    Build([&] {
      Rect& rect = AddBox("Panel", {}, {200, 200});
      auto& helper = rect.Add<UITransitionHelper>();
      helper._animationRectTransform = rect;
      helper._outV2 = kOut;
      helper._inV2 = kIn;
      helper._startOut = startOut;
      if (withBackground) {
        helper._imageColor = rect.Add<Image>(kColorOut);
        helper._imageColorIn = kColorIn;
        helper._imageColorOut = kColorOut;
      }
      made = &helper;
    });
    return *made;
  }

  static Vec2 Where(const UITransitionHelper& helper) {
    return helper._animationRectTransform->AnchoredPosition();
  }

  static constexpr Vec2 kOut{0, -400};
  static constexpr Vec2 kIn{0, 0};
  static constexpr Color kColorIn{0, 0, 0, 0.8f};
  static constexpr Color kColorOut{0, 0, 0, 0};
};

TEST_F(Slides, APanelMarkedOutWaitsHiddenAndSlidesInOnlyWhenShownAgain) {
  UITransitionHelper& panel = MakePanel(/*startOut=*/true, /*withBackground=*/false);
  Frame();
  EXPECT_EQ(Where(panel), kOut);
  Run(1);
  EXPECT_EQ(Where(panel), kOut);

  panel.Owner().Hide();
  panel.Owner().Show();
  EXPECT_EQ(Where(panel), kOut);
  Run(kSlide / 2);
  EXPECT_GT(Where(panel).y, kOut.y / 2);  // it eases out: most of the way is done early
  Run(kSlide);
  EXPECT_EQ(Where(panel), kIn);
}

TEST_F(Slides, EachSlideTakesItsTimeFadesItsBackgroundAndMayBeReplaced) {
  UITransitionHelper& panel = MakePanel(/*startOut=*/false, /*withBackground=*/true);
  Run(1);
  EXPECT_EQ(Where(panel), kIn);
  EXPECT_EQ(panel._imageColor->color, kColorIn);

  // A panel already out still takes the whole slide before it says so.
  int ends = 0;
  const auto counting = [&] { return Bind(panel, [&] { ++ends; }); };
  panel._animationRectTransform->SetAnchoredPosition(kOut);
  panel.AnimateOut(counting());
  Run(kSlide - 0.05f);
  EXPECT_EQ(ends, 0);
  Run(0.1f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(panel._imageColor->color, kColorOut);

  // Sent back in halfway out: the first completion never comes.
  panel.AnimateIn();
  Run(1);
  panel.AnimateOut(counting());
  Run(kSlide / 2);
  const Vec2 halfway = Where(panel);
  panel._inV2 = {0, -100};
  panel.AnimateToIn(counting());
  EXPECT_EQ(Where(panel), halfway);
  EXPECT_EQ(panel._imageColor->color, kColorOut);
  Run(1);
  EXPECT_EQ(Where(panel), panel._inV2);
  EXPECT_EQ(panel._imageColor->color, kColorIn);
  EXPECT_EQ(ends, 2);
}

TEST_F(Slides, AWidgetSwitchIsDeafWhileItSlides) {
  UITransitionHelper& panel = MakePanel(/*startOut=*/true, /*withBackground=*/false);
  auto& widget = panel.Owner().Add<SlidingWidget>();
  widget.uiTransitionHelper = panel;
  using State = SlidingWidget::CurrentState;

  widget.ShowHideToggle();
  EXPECT_EQ(widget.currentState, State::Showing);
  widget.ShowHideToggle();
  Run(kSlide + 0.1f);
  EXPECT_EQ(widget.currentState, State::Shown);
  EXPECT_EQ(Where(panel), kIn);

  widget.ShowHideToggle();
  widget.ShowHideToggle();
  Run(kSlide + 0.1f);
  EXPECT_EQ(widget.currentState, State::Hidden);
  EXPECT_EQ(Where(panel), kOut);

  // Showing a shown widget slides it in from its hidden place again.
  widget.Show();
  Run(kSlide + 0.1f);
  widget.Show();
  EXPECT_EQ(Where(panel), kOut);
}

}  // namespace
}  // namespace aurelith
