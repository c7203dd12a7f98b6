/*
 * Checks three builders that draw lines on the globe: a latitude and longitude grid, a net from a
 * mesh's edges, and paths from a KML file. Each test sets up a builder, triggers its generation
 * and inspects the line renderers below its owner. The fixture supplies a reference line whose
 * look the net copies.
 */
#include "app/globe/EarthGrid.h"
#include "app/globe/MeshToGlobalMap.h"
#include "app/globe/UVGGrid.h"
#include "engine/render/Shapes.h"
#include "platform/Files.h"
#include "support/Carrying.h"
#include "support/Near.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

using test::Carrying;
using test::Near;
using testing::Each;
using testing::SizeIs;

constexpr float kRadius = 43;

class LinesOnTheGlobe : public testing::Test {
 protected:
  static std::vector<LineRenderer*> Lines(const Component& builder) {
    return builder.Owner().GetAllBelow<LineRenderer>();
  }

  // German writes decimals with a comma, so parsing KML numbers by the current locale would fail
  // here.
  test::Stage stage{{.locale = "de_DE"}};
  LineRenderer& reference = Carrying<LineRenderer>([](auto& line) {
    line.material = Material::Create(Shader::Glow);
    line.positions = {kUp};
    line.SetWidth(0.2f);
  });
};

TEST_F(LinesOnTheGlobe, TheDefaultGridHasSixMeridiansOverThePoleAndSixParallels) {
  auto& grid = Carrying<EarthGrid>();
  grid.GenerateLines();
  const auto lines = Lines(grid);
  ASSERT_THAT(lines, SizeIs(12));
  EXPECT_THAT(lines[3]->positions, SizeIs(100));
  EXPECT_THAT(lines[3]->positions.front(), Near(kRight));
  EXPECT_THAT(lines[3]->positions.back(), Near(-kRight));
  // This parallel lies at a pole, where the circle shrinks to a single point.
  EXPECT_THAT(lines[9]->positions, Each(Near(-kUp)));

  grid.StartRoutine(grid.CLatLongLineSetup());
  EXPECT_THAT(Lines(grid), SizeIs(12));
  stage.Frame();
  // A zero increment has to yield no lines for that direction instead of looping without end. Six
  // remain in total, so the earlier lines were replaced.
  grid.longitudeIncrement = 0;
  grid.GenerateLines();
  EXPECT_THAT(Lines(grid), SizeIs(6));
}

TEST_F(LinesOnTheGlobe, TheNetOfAnIcosahedronIsItsThirtyEdges) {
  auto& net = Carrying<MeshToGlobalMap>();
  net._geometryMesh = Shapes::Icosahedron();
  net._earthRadius = kRadius;
  net.LineRendererReference = reference;
  stage.Frame();

  const auto lines = Lines(net);
  // Twenty triangles have 60 sides, and two triangles share each edge, which leaves 30.
  ASSERT_THAT(lines, SizeIs(30));
  const LineRenderer& arc = *lines.back();
  ASSERT_THAT(arc.positions, SizeIs(50));
  // The middle of a straight chord would lie below the surface; the full radius shows that the
  // line is an arc.
  EXPECT_NEAR(glm::length(arc.positions[25]), kRadius, 1e-3f);
  EXPECT_EQ(arc.material, reference.material);
  EXPECT_EQ(arc.endWidth, 0.2f);
}

TEST_F(LinesOnTheGlobe, KmlPathsAreDrawnUpToTheFirstBadOneInAnyCulture) {
  auto& tool = Carrying<UVGGrid>();
  tool.kmlFileName = "/Paths.kml";
  tool.LineRendererReference = reference.Owner();
  tool.ConvertKMLToXMLDoc();
  EXPECT_ANY_THROW(tool.GenerateLinesFromXML());

  platform::WriteFileAtomically(stage.DataFolder() / "Paths.kml", R"(<kml xmlns="a:b"><Document>
    <coordinates>5,5,0</coordinates>
    <coordinates>0.0,0.0,0 90.0,0.0,0</coordinates>
    <coordinates>1,2,0 x,3,0</coordinates>
    <coordinates>1,2,0 2,3,0</coordinates></Document></kml>)");
  tool.ConvertKMLToXMLDoc();
  // The lone point gives no line, the second path gives one, and the x stops the run before the
  // fourth. Running twice must still leave one line, not two.
  for (int run = 0; run < 2; ++run) EXPECT_ANY_THROW(tool.GenerateLinesFromXML());

  const auto lines = Lines(tool);
  ASSERT_THAT(lines, SizeIs(1));
  // KML puts longitude first, so 90.0,0.0 is a point on the equator to the right.
  EXPECT_THAT(lines[0]->positions.front(), Near(kForward));
  EXPECT_THAT(lines[0]->positions.back(), Near(kRight));
}

}  // namespace
}  // namespace aurelith
