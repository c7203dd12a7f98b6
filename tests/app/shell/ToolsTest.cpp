/*
 * Tests the small helpers for building scenes: copying components, nesting objects, drawing
 * splines, laying out rows and exporting screenshots. Most tests put the tool on an object in a
 * bare Stage, set its fields, trigger it and inspect the objects or files that result. The spline
 * points are computed without a stage.
 */
#include "app/shell/ComponentUtils.h"
#include "app/shell/NestOnStart.h"
#include "app/shell/tools/ArrayObjects.h"
#include "app/shell/tools/CatmullRom.h"
#include "app/shell/tools/ExportPNGforAllPlatforms.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Picture.h"
#include "platform/Files.h"
#include "support/Carrying.h"
#include "support/Near.h"
#include "support/RenderProps.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

using test::Carrying;
using test::Near;
using testing::SizeIs;

TEST(ComponentCopy, TakesTheTypesOwnFieldsAndOnlyForTheSameType) {
  test::Stage stage;
  auto& source = Carrying<LineRenderer>();
  source.material = Material::Create(Shader::Glow);
  source.endColor = kBlack;
  source.endWidth = 3;

  const LineRenderer* copy = ComponentUtils::AddComponent(Object::Create("Copy"), source);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->endColor, kBlack);
  EXPECT_EQ(copy->endWidth, 3);
  // The source has a material, but it is not among the fields that are copied.
  EXPECT_FALSE(copy->material);
  // A MeshRenderer cannot take over a LineRenderer, and the result is null.
  EXPECT_FALSE(ComponentUtils::GetCopyOf(Carrying<MeshRenderer>(), source));
}

TEST(NestOnStart, KeepsTheLocalPlacementAndLeaves) {
  test::Stage stage;
  Object& parent = Object::Create("Parent");
  parent.SetLocalPosition(kUp);
  Object& child = Object::Create("Child");
  child.SetLocalPosition(kRight);
  // The parent is assigned within Build, ahead of the frame that does the nesting.
  Build([&] { child.Add<NestOnStart>()._parent = parent; });
  stage.Frame();

  // The local position stays kRight under a parent at kUp, so the child's place in the world moves
  // to the sum of both.
  EXPECT_THAT(child.Position(), Near(kUp + kRight));
  EXPECT_FALSE(child.Get<NestOnStart>());
}

TEST(CatmullRom, RunsThroughItsPointsAndCloses) {
  const std::vector<Vec3> points{kRight, kUp, -kRight, -kUp};
  const auto curve = CatmullRom::GetSplinePoints(points);
  // Four points make four segments of 10 steps, and the first point is repeated at the end: 4 * 10
  // + 1 = 41.
  ASSERT_THAT(curve, SizeIs(41));
  // Halfway along a segment the neighbours p0 and p3 weigh in as (-p0 + 9 * p1 + 9 * p2 - p3) /
  // 16. Between kRight and kUp, with -kUp and -kRight around them, x and y are both (9 + 1) / 16 =
  // 0.625.
  EXPECT_THAT(curve[5], Near(Vec3{0.625f, 0.625f, 0}));
  EXPECT_THAT(curve[10], Near(kUp));
  EXPECT_THAT(curve[35], Near(Vec3{0.625f, -0.625f, 0}));
  EXPECT_THAT(curve[40], Near(kRight));

  EXPECT_THAT(CatmullRom::GetSplinePoints({{kUp}}), testing::Each(Near(kUp)));
  EXPECT_THAT(CatmullRom::GetSplinePoints({}), SizeIs(0));
}

TEST(CatmullRom, AnOpenPreviewLeavesOutTheOuterSegments) {
  test::Stage stage;
  auto& spline = Carrying<CatmullRom>();
  for (int i = 0; i < 5; ++i) spline.controlPointsList.emplace_back(Object::Create("Point"));
  spline.DrawPreview();
  EXPECT_THAT(spline.Owner().GetAllBelow<LineRenderer>(), SizeIs(5));
  spline.isLooping = false;
  spline.DrawPreview();
  // An open segment needs a further point on either side, which leaves 5 - 3 = 2. The five lines
  // of the closed preview are gone, not added to.
  EXPECT_THAT(spline.Owner().GetAllBelow<LineRenderer>(), SizeIs(2));
}

TEST(ArrayObjects, ReplacesItsChildrenByARowOfNumberedCopies) {
  test::Stage stage;
  auto& row = Carrying<ArrayObjects>();
  row.Owner().SetPosition({0, 0, 7});
  row.Owner().AddChild("Old");
  row._baseObject = {"Post", [](Object&) {}};
  row._base = kUp;
  row._offset = kRight;
  row._count = 12;
  row.CreateArray();

  ASSERT_EQ(row.Owner().ChildCount(), 12);
  EXPECT_EQ(row.Owner().Child(0).Name(), "Post_00");
  // Copy 11 sits at the owner's (0, 0, 7) plus the base kUp plus 11 times the offset kRight.
  EXPECT_THAT(row.Owner().FindChild("Post_11")->Position(), Near(Vec3{11, 1, 7}));
}

TEST(ScreenshotExporter, WritesOnePictureForEachTemplateIntoNewFolders) {
  test::Stage stage{{.zone = "Asia/Tokyo", .drawing = Drawing::OnRequest}};
  // Tokyo is nine hours ahead, so 20:04:05 on 1 March becomes 05:04:05 on 2 March in the file
  // name.
  stage.device.utcNow = *platform::DateTime::FromParts({2026, 3, 1, 20, 4, 5});
  test::AddLine({{-50, 0, 0}, {50, 0, 0}}, 30, kWhite);
  auto& exporter = Carrying<ExportPNGforAllPlatforms>();
  exporter.myCamera = test::AddCamera(100);
  exporter.screenshots = {{"Phone", 36, 64}, {"Wide", 64, 36}};
  exporter.pathSetter();
  exporter.takeHiResShot = true;
  stage.Frames(2);

  EXPECT_EQ(stage.Logged("Took screenshot to: "), 2);
  const auto file = platform::ReadFile(stage.DataFolder() / "Wide/64x36_2026-03-02_05-04-05.png");
  const auto picture = Picture::Decode(file.value_or(""));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 64);
  // The white line crosses the middle of the view, so the centre pixel of the 64 by 36 picture has
  // to be bright.
  EXPECT_GT(picture->At(32, 18).r, 0.8f);

  // The path now names a file, so no folder can be made below it. Two frames give a single
  // exception: the failed shot is not tried again.
  exporter.path = exporter.lastScreenshot;
  exporter.takeHiResShot = true;
  stage.Frames(2);
  EXPECT_THAT(stage.TakeExceptions(), SizeIs(1));
}

}  // namespace
}  // namespace aurelith
