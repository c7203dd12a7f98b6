/*
 * Draws interface elements and looks at the result, either as pixels or as the draw list behind
 * them. The picture fixture renders on request and offers two ways of reading: probing single
 * pixels, and finding the box around red ink. The batch tests skip the pixels and inspect what
 * Paint returns, namely the number of batches and the area that an opaque panel covers.
 */
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Texture.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Label3D.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "support/CanvasStage.h"
#include "support/Near.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class InterfacePicture : public testing::Test, public test::CanvasStage {
 protected:
  InterfacePicture() : CanvasStage({.drawing = Drawing::OnRequest}) {}

  struct Probe {
    int x;
    int y;
    Color expected;
  };

  /// Pixels count from the bottom left.
  void Expect(std::initializer_list<Probe> probes) {
    const Picture picture = Look();
    for (const auto& [x, y, expected] : probes) {
      // Picture rows count from the top, hence the flip. Alpha is forced to 1 so that only the
      // colours are compared.
      EXPECT_THAT(picture.At(x, picture.height - 1 - y).WithAlpha(1), test::Near(expected, 0.04f))
          << "at " << x << ", " << y;
    }
  }

  /// Around the pixels that are mostly red.
  Box RedBounds() {
    const Picture picture = Look();
    // The box starts inside out, so the first red pixel defines it. Without any red it stays that
    // way.
    Box bounds{Vec2{kUnbounded}, Vec2{-kUnbounded}};
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const Color color = picture.At(x, picture.height - 1 - y);
        // Subtracting blue keeps white from counting as red. Each pixel adds its whole unit
        // square, so the bounds run along pixel edges.
        if (color.r - color.b > 0.5f) bounds = bounds.Joined({{x, y}, {x + 1, y + 1}});
      }
    }
    return bounds;
  }
};

TEST_F(InterfacePicture, ShapesAreSharpClippedAndBlendedInOrder) {
  root.Add<Image>(kBlack);
  // The left edge at 10.3 is drawn sharp at 10: pixel 9 stays black, 10 and 11 are border, 12 is
  // fill. Pixel (11, 11) lies outside the rounded corner.
  AddBox("Panel", {10.3f, 10}, {200, 200})
      .Add<Image>(ImageStyle{.fill = kBlue, .radius = 20, .border = kGreen, .borderWidth = 2});
  Rect& veil = AddBox("Veil", {100, 100}, {50, 50});
  // The opacity passes on to the child, so red over the blue panel gives half of each.
  veil.opacity = 0.5f;
  veil.AddChild("Inner").Add<Image>(kRed);
  Rect& window = AddBox("Window", {300, 10}, {50, 50}).Add<Mask>().Area();
  // Forty more on each side makes a square of 130, which still covers the window of 50 after
  // turning. Red must therefore fill the mask to its corners and stop one pixel outside it.
  Rect& turned = window.AddChild("Turned").Fill(Insets::All(-40));
  turned.Add<Icon>(IconShape{"M0 0H24V24H0Z", 0, true}, kRed);
  turned.Owner().SetLocalRotation(Euler(0, 0, 30));

  Expect({{9, 100, kBlack},
          {10, 100, kGreen},
          {11, 100, kGreen},
          {12, 100, kBlue},
          {11, 11, kBlack},
          {120, 120, {0.5f, 0, 0.5f}},
          {300, 10, kRed},
          {349, 59, kRed},
          {299, 30, kBlack},
          {320, 60, kBlack}});
}

TEST_F(InterfacePicture, TexturesStandUprightAndCanKeepTheirAspect) {
  root.Add<Image>(kBlack);
  // The first row is the top one, red above blue. With its 1:2 aspect kept, the picture is 100
  // wide in the box of 200, from x = 50 to 150.
  const auto texture =
      std::make_shared<Texture>(Picture{1, 2, 4, {255, 0, 0, 255, 0, 0, 255, 255}});
  AddBox("Photo", {}, {200, 200}).Add<Image>(ImageStyle{.texture = texture, .keepAspect = true});
  Expect({{100, 190, kRed}, {100, 10, kBlue}, {45, 190, kBlack}, {55, 190, kRed}});
}

TEST_F(InterfacePicture, CapitalsStandInTheMiddleOfACentredLabel) {
  root.Add<Text>("HOH", TextStyle{.size = 40, .align = Anchor::kCentre, .letterSpacing = 1}, kRed);
  const Box ink = RedBounds();
  // The middle of the 540 x 960 canvas. It is the ink of the capitals that is centred here, not
  // the line with its room for descenders.
  EXPECT_THAT(ink.Centre(), test::Near(Vec2{270, 480}, 1.5f));
  EXPECT_NEAR(ink.Size().y, 30, 2);
}

TEST_F(InterfacePicture, ALabelInSpaceFollowsItsText) {
  Object::Create("Camera").Add<Camera>();
  auto& label = Object::Create("Label").Add<Label3D>();
  // Straight ahead of the camera, so the label appears in the middle of the screen.
  label.Owner().SetPosition({0, 0, 50});
  label.color = kRed;
  label.text = "HH";
  const Box two = RedBounds();
  EXPECT_THAT(two.Centre(), test::Near(Vec2{270, 480}, 2));

  label.text = "HHHH";
  // The ratio is a little above 2 because the empty margins outside the first and last letter are
  // the same for both texts. It also shows that a changed text is drawn anew.
  EXPECT_NEAR(RedBounds().Size().x / two.Size().x, 2.1, 0.15);
}

TEST(InterfaceBatches, AListOfRowsTakesAFewDrawCalls) {
  test::CanvasStage stage;
  const ImageStyle card{.radius = 12, .border = kGreen};
  stage.root.Add<Image>(card);
  Rect& rows = stage.MakeList(stage.root.AddChild("List"), {.spacing = 4});
  for (int i = 0; i < 30; ++i) {
    Rect& row = rows.AddChild("Row").SetSizeDelta({0, 56});
    row.Add<Image>(card);
    row.Add<Text>("Still Water");
    row.Add<Icon>(IconShape{"M6 9l6 6 6-6"});
  }
  // The rows alone hold 90 elements of three kinds, so passing this limit takes merging across
  // rows.
  EXPECT_LE(stage.Paint().batches.size(), 6);
}

TEST(InterfaceBatches, TheOverlayTellsWhatAnOpaquePanelHides) {
  struct Case {
    const char* name;
    ImageStyle style;
    float opacity;
    float turn;
    /// Of what is hidden; 0 for nothing.
    float width;
    float height;
  };
  const ImageStyle sheet{.fill = kBlue, .fillBottom = kGreen, .radius = 24, .border = kRed};
  ImageStyle translucent = sheet;
  translucent.fill = kBlue.WithAlpha(0.9f);
  // Its left corners lie off the screen, and the right ones cost it the radius.
  const std::initializer_list<Case> cases{
      {"opaque", sheet, 1, 0, 256 - 24, 960}, {"square", {.fill = kBlue}, 1, 0, 256, 960},
      {"fading in", sheet, 0.99f, 0, 0, 0},   {"translucent", translucent, 1, 0, 0, 0},
      {"turned", sheet, 1, 10, 0, 0},
  };
  // Only an upright, fully opaque panel hides anything: an opacity of 0.99, a fill alpha of 0.9 or
  // a turn of 10 degrees each brings the area down to nothing.
  for (const Case& c : cases) {
    test::CanvasStage stage;
    Rect& panel = stage.root.AddChild("Panel").Dock(Anchor::kLeft, 256);
    // The glass runs from -24 to 256. Its left corners are off the screen, and leaving out the
    // strip with the right ones gives 256 - 24 = 232 at full height.
    Rect& glass = panel.AddChild("Glass").Fill({.left = -24});
    glass.Add<Image>(c.style);
    panel.opacity = c.opacity;
    glass.Owner().SetLocalRotation(Euler(0, 0, c.turn));
    const DrawList2D& overlay = stage.Paint();
    // Nothing covered may come as an inside-out box; the clamp turns that into size zero.
    const Vec2 size = glm::max(overlay.coveredMax - overlay.coveredMin, Vec2{0});
    EXPECT_EQ(size, Vec2(c.width, c.height)) << c.name;
    if (c.width > 0) {
      EXPECT_EQ(overlay.coveredMin, Vec2{0}) << c.name;
    }
  }
}

}  // namespace
}  // namespace engine
