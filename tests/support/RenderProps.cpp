/*
 * Builds ready-made objects in the current world for rendering tests: a camera, meshes, lines, a
 * globe and its markers. The larger props are put together from `AddMesh` and `AddLine`, whose
 * returned references let the caller go on adjusting what was made.
 */
#include "support/RenderProps.h"

#include "engine/core/Outside.h"
#include "engine/core/Random.h"
#include "engine/render/LiquidVolume.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Shapes.h"
#include "engine/render/Texture.h"

namespace test {

using namespace engine;

Camera& AddCamera(float distance) {
  Object& object = Object::Create("Camera");
  object.SetPosition(-kForward * distance);
  object.Add<PostProcessing>();
  return object.Add<Camera>();
}

MeshRenderer& AddMesh(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                      Vec3 position) {
  auto& renderer = Object::Create("Mesh").Add<MeshRenderer>();
  renderer.Owner().SetPosition(position);
  renderer.mesh = std::move(mesh);
  renderer.material = std::move(material);
  return renderer;
}

LineRenderer& AddLine(std::vector<Vec3> points, float width, Color color) {
  auto& line = Object::Create("Line").Add<LineRenderer>();
  line.positions = std::move(points);
  line.SetWidth(width);
  line.SetColor(color);
  return line;
}

Object& AddGlobe() {
  const std::filesystem::path maps = Outside::AssetsFolder() / "maps";
  MeshRenderer& ground = AddMesh(Shapes::Sphere(kGlobeRadius, 64), Material::Create(Shader::Globe));
  ground.material->texture = LoadGlobeMapAsync(maps / "earth-day.jpg", maps / "earth-night.jpg");
  // The air shares the ground's mesh and becomes its child, so moving the returned object moves
  // both.
  AddMesh(ground.mesh, Material::Create(Shader::Atmosphere)).Owner().SetParent(&ground.Owner());
  return ground.Owner();
}

void AddMarkers(int count) {
  constexpr float kSize = 1.6f;
  for (int i = 0; i < count; ++i) {
    const Color color{Random::Float(0.2f, 1.0f), Random::Float(0.4f, 1.0f), 0.9f};
    const Vec3 outward = Random::OnUnitSphere();
    Object& marker = Object::Create("Marker");
    // The centre is 43 + 1.6 = 44.6 from the origin, just outside the globe.
    marker.SetPosition(outward * (kGlobeRadius + kSize));
    marker.SetRotation(LookRotation(outward));
    const auto adopt = [&](Renderer& part) { part.Owner().SetParent(&marker, Space::Local); };

    for (const Shader shader : {Shader::Glass, Shader::Glass, Shader::Liquid}) {
      MeshRenderer& part =
          AddMesh(Shapes::Octahedron(kSize), Material::Create(shader, color * 0.7f));
      if (shader == Shader::Liquid) part.Owner().Add<LiquidVolume>();
      adopt(part);
    }
    const std::vector<Vec3> corners = Shapes::Octahedron(kSize)->Vertices();
    // Joins consecutive vertices, so the last edge reads corners 15 and 16 and the mesh must have
    // at least 17 vertices.
    for (int edge = 0; edge < 16; ++edge) {
      LineRenderer& line = AddLine({corners[edge], corners[edge + 1]}, 0.08f, color);
      // The corners are relative to the marker, so the line must not take them for world
      // positions.
      line.useWorldSpace = false;
      adopt(line);
    }
    // The beam runs in world space from 44.6 to 120 from the origin and fades out towards its far
    // end. It is not adopted, so it stays behind if the marker is moved.
    AddLine({marker.Position(), outward * 120.0f}, 0.3f, color.Brighter(1.5f)).endColor.a = 0;
  }
}

}  // namespace test
