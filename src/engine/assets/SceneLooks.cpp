/*
 * Reads the looks of a scene and registers the components that draw them. Materials and meshes
 * pass through ReadShared, which runs the given function to make one and lets values that are used
 * alike share it. A mesh is built from its "shape", and a line can take its points from a figure,
 * with one renderer for each stroke. Work is charged to the scene's builder as it is asked for.
 */
#include "engine/assets/SceneLooks.h"

#include <algorithm>

#include "engine/assets/Loft.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/assets/SceneFigures.h"
#include "engine/render/Envelope.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/LineWaves.h"
#include "engine/render/LiquidVolume.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/Shapes.h"
#include "engine/render/Trail.h"
#include "engine/ui/Label3D.h"

namespace engine {
namespace {

enum class MeshShape {
  Sphere,
  Box,
  Quad,
  Disc,
  Ring,
  Tetrahedron,
  Cube,
  Octahedron,
  Icosahedron,
  Loft
};

int ReadSegments(SceneRecord& record, int fallback) {
  constexpr int kFewest = 3;
  constexpr int kMost = 256;
  const int segments = record.GetCount("segments", fallback, kFewest);
  // The fallbacks, 32 and 72, are within the limit, so a number above it was written in the file
  // and `Need` finds the member to blame.
  if (segments > kMost) record.Need("segments").Fail(fmt::format("is more than {}", kMost));
  return segments;
}

std::shared_ptr<Mesh> ReadLoft(SceneRecord& record) {
  // Kept as a value, not only as strokes, so that a failure names this field and the cost is
  // charged to it.
  const SceneValue strokes = record.Need("strokes");
  Loft loft{.strokes = strokes.As<Figure>()};
  const auto isEmpty = [](const Stroke& stroke) { return stroke.points.empty(); };
  if (loft.strokes.size() < 2 || std::ranges::any_of(loft.strokes, isEmpty)) {
    strokes.Fail("needs two strokes or more, each with a point");
  }
  // One row for each stroke unless the file says otherwise. The check above has made sure of two
  // strokes, so this fallback meets the least count too.
  loft.rows = record.GetCount("rows", static_cast<int>(loft.strokes.size()), 2);
  record.Read("across", loft.across);
  record.Read("along", loft.along);
  record.Read("streaks", loft.streaks);
  // Paid for in advance, since a few numbers can ask for an enormous mesh.
  strokes.Builder().Spend(strokes, (loft.rows + loft.strokes.size()) * loft.Columns());
  return loft.MakeMesh();
}

std::shared_ptr<Mesh> ReadMeshShape(SceneRecord& record) {
  constexpr int kSphereSegments = 32;
  constexpr int kFlatSegments = 72;
  // Called only by the shapes that have a radius. On a box or a quad, a "radius" therefore stays
  // untaken and `Finish` reports it.
  const auto radius = [&] { return record.Get("radius", 1.0f); };
  switch (record.Need("shape").As<MeshShape>()) {
    case MeshShape::Sphere: return Shapes::Sphere(radius(), ReadSegments(record, kSphereSegments));
    case MeshShape::Box: return Shapes::Box(record.Get("size", Vec3{1}));
    case MeshShape::Quad: return Shapes::Quad(record.Get("size", Vec2{1}));
    case MeshShape::Disc: return Shapes::Disc(radius(), ReadSegments(record, kFlatSegments));
    case MeshShape::Ring:
      return Shapes::Ring(record.Need("innerRadius").As<float>(), radius(),
                          ReadSegments(record, kFlatSegments));
    case MeshShape::Tetrahedron: return Shapes::Tetrahedron(radius());
    // The radius reaches to the corners, as for the other solids: a radius of 1 gives an edge of 2
    // / √3, about 1.155, and half the diagonal of such a cube is 1.
    case MeshShape::Cube: return Shapes::Box(Vec3{2 * radius() * std::numbers::inv_sqrt3_v<float>});
    case MeshShape::Octahedron: return Shapes::Octahedron(radius());
    case MeshShape::Icosahedron: return Shapes::Icosahedron(radius());
    case MeshShape::Loft: return ReadLoft(record);
  }
  return nullptr;
}

/// Besides its fields, a line takes one "color" and "width" for both ends, and a "shape". Every
/// stroke of the shape after the first gets a line renderer of its own.
void ReadLine(Component& component, SceneRecord& record) {
  // The order decides which setting wins. "color" and "width" set both ends first, then the listed
  // fields are read and can change what was set. Without "color", the start color is used for both
  // ends.
  const auto readLook = [&record](LineRenderer& line) {
    line.useWorldSpace = false;
    line.SetColor(record.Get("color", line.startColor));
    line.SetWidth(record.Get("width", line.startWidth));
    record.ReadFields<Renderer>(line);
    record.ReadFields(line);
  };

  auto* line = &static_cast<LineRenderer&>(component);
  // This only asks whether there is a shape. ReadFigure takes the same member again, which `Take`
  // allows.
  if (!record.Take("shape")) {
    readLook(*line);
    return;
  }
  for (Stroke& stroke : ReadFigure(record)) {
    // The first stroke uses the component that was passed in. The exchange below then clears the
    // pointer, so a figure of three strokes adds two more renderers to the same object, each
    // reading the same look from the record.
    if (!line) line = &component.Owner().Add<LineRenderer>();
    line->SetEnabled(component.IsEnabled());
    line->positions = std::move(stroke.points);
    line->loop = stroke.closed;
    readLook(*std::exchange(line, nullptr));
  }
}

}  // namespace

void ReadValue(const SceneValue& value, std::shared_ptr<Material>& material) {
  material = std::static_pointer_cast<Material>(ReadShared(value, typeid(Material), [&] {
    SceneRecord record(value);
    // The shader is needed to create the material, so it is read ahead of the fields, which then
    // replace the values it starts with.
    std::shared_ptr<Material> made = Material::Create(record.Get("shader", Shader::Glow));
    record.ReadFields(*made);
    record.Finish();
    return made;
  }));
}

void ReadValue(const SceneValue& value, std::shared_ptr<Mesh>& mesh) {
  mesh = std::static_pointer_cast<Mesh>(ReadShared(value, typeid(Mesh), [&] {
    SceneRecord record(value);
    std::shared_ptr<Mesh> made = ReadMeshShape(record);
    record.Finish();
    // Charged by the finished mesh's vertices. A loft pays here in addition to its advance in
    // ReadLoft.
    value.Builder().Spend(value, made->Vertices().size());
    return made;
  }));
}

void AddRenderComponents(ComponentRegistry& registry) {
  registry.Add<Label3D, Renderer>();
  registry.Add<Envelope>();
  registry.Add<LensFlare>();
  registry.Add<Light>();
  // No `Renderer` is named here because ReadLine reads those fields itself.
  registry.Add<LineRenderer>().ReadWith(ReadLine);
  registry.Add<LineWaves>();
  registry.Add<LiquidVolume>();
  registry.Add<MeshRenderer, Renderer>();
  registry.Add<ParticleSystem, Renderer>();
  registry.Add<ReflectionProbe>();
  registry.Add<Trail, Renderer>();
}

}  // namespace engine
