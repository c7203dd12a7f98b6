/*
 * Builds two layers of lines just above the globe, a grid by latitude and longitude and a net that
 * starts from an icosahedron, and returns the object that holds both. The grid makes its lines
 * here at once, while the net is only given its mesh, its radius and a line as a pattern.
 */
#include "app/globe/EarthGrid.h"
#include "app/globe/MeshToGlobalMap.h"
#include "engine/render/Shapes.h"
#include "scenes/Theme.h"
#include "scenes/space/Space.h"

namespace aurelith {

namespace {

/// Just clear of the ground.
constexpr float kLineRadius = kGlobeRadius + 0.15f;
constexpr float kLineWidth = 0.1f;

void BuildGrid(Object& object) {
  auto& grid = object.Add<EarthGrid>();
  grid.earthRadius = kLineRadius;
  grid.startLatitude = -90;
  grid.maxLatitude = 90;
  grid.maxLongitude = 360;
  grid.LineRendererMaterial = Material::Create(Shader::Glow, Theme::kText.WithAlpha(0.1f));
  // Comes after the settings that it works from and before the loop, which can only find lines
  // that exist by then.
  grid.GenerateLines();
  for (LineRenderer* line : object.GetAllBelow<LineRenderer>()) {
    line->SetWidth(kLineWidth);
    // Points count from the line's own object, so the grid follows when its parent is moved or
    // turned.
    line->useWorldSpace = false;
  }
}

void BuildNet(Object& object) {
  auto& reference = object.AddChild("Reference Line").Add<LineRenderer>();
  // Hides the pattern itself, which is there for its look and has no points of its own.
  reference.Owner().Hide();
  reference.useWorldSpace = false;
  reference.SetWidth(kLineWidth);
  reference.material = Material::Create(Shader::Glow, Theme::kAccent.WithAlpha(0.14f));

  auto& net = object.Add<MeshToGlobalMap>();
  net._geometryMesh = Shapes::Icosahedron();
  net._earthRadius = kLineRadius;
  net.LineRendererReference = reference;
}

}  // namespace

Object& BuildGridLines() {
  Object& lines = Object::Create("Grid Lines");
  BuildGrid(lines.AddChild("Grid"));
  BuildNet(lines.AddChild("Geodesic Net"));
  return lines;
}

}  // namespace aurelith
