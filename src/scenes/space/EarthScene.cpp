#include "app/globe/SilverEarthReflectionProbe.h"
#include "app/shell/MainLogic.h"
#include "app/visuals/VisualSystems.h"
#include "engine/core/Outside.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/Shapes.h"
#include "engine/render/Texture.h"
#include "scenes/space/Space.h"

namespace aurelith {
namespace {

void BuildGlobe(std::shared_ptr<Material> surface) {
  Object& earth = Object::Create(MainLogic::kEarthName);
  earth.SetTag("Earth");
  earth.Add<EarthSystem>();
  earth.Add<SphereCollider>().radius = kGlobeRadius;

  auto& ground = earth.Add<MeshRenderer>();
  ground.mesh = Shapes::Sphere(kGlobeRadius, 64);
  ground.material = std::move(surface);

  auto& air = earth.AddChild("Atmosphere").Add<MeshRenderer>();
  air.mesh = ground.mesh;
  air.material = Material::Create(Shader::Atmosphere);
}

}  // namespace

Routine LoadEarthScene() {
  const auto surface = Material::Create(Shader::Globe);
  const std::filesystem::path maps = Outside::AssetsFolder() / "maps";
  surface->texture = LoadGlobeMapAsync(maps / "earth-day.jpg", maps / "earth-night.jpg");
  co_await Until([&] { return surface->texture->IsReady(); });

  Build([&] {
    BuildGlobe(surface);
    Object& probe = Object::Create(MainLogic::kReflectionProbeName);
    probe.Add<ReflectionProbe>();
    probe.Add<SilverEarthReflectionProbe>();
  });
}

}  // namespace aurelith
