/*
 * Loads the globe's maps and then builds the Earth with its atmosphere, star dust, fairy and
 * reflection probe. `LoadEarthScene` is a coroutine that makes the surface material first and
 * waits for its texture, so no globe exists before its map is ready.
 */
#include "app/globe/SilverEarthReflectionProbe.h"
#include "app/shell/MainLogic.h"
#include "app/visuals/VisualSystems.h"
#include "engine/core/Outside.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/Shapes.h"
#include "engine/render/Texture.h"
#include "scenes/Theme.h"
#include "scenes/space/Space.h"

namespace aurelith {
namespace {

void BuildStarDust(Object& object) {
  auto& dust = object.Add<ParticleSystem>();
  dust.shape = {.type = ParticleShape::Type::Shell, .radius = 150, .spread = 95};
  dust.rate = 16;
  dust.lifetime = {10, 18};
  dust.size = {0.9f, 2};
  // About 16 x 14 = 224 motes are alive at a time, and without this they would gather only over
  // the first seconds.
  dust.prewarm = true;
  dust.startColor = kWhite.WithAlpha(0.6f);
  dust.colorRange = {{0, Theme::kAccent}, {0.5f, Theme::kText}, {1, Theme::kAmethyst}};
  dust.twinkle = 0.5f;
  dust.swirl = 1.2f;
  dust.swirlAxis = {0.4f, 1, 0};
  dust.drift = {0, 0.8f, 0};
}

void BuildGlobe(std::shared_ptr<Material> surface) {
  Object& earth = Object::Create(MainLogic::kEarthName);
  earth.SetTag("Earth");
  earth.Add<EarthSystem>();
  earth.Add<SphereCollider>().radius = kGlobeRadius;

  auto& ground = earth.Add<MeshRenderer>();
  ground.mesh = Shapes::Sphere(kGlobeRadius, 64);
  ground.material = std::move(surface);

  auto& air = earth.AddChild("Atmosphere").Add<MeshRenderer>();
  // The air shares the ground's sphere, and its look comes from the shader.
  air.mesh = ground.mesh;
  air.material = Material::Create(Shader::Atmosphere);

  BuildStarDust(earth.AddChild("Star Dust"));
  BuildFairy(earth);
}

}  // namespace

Routine LoadEarthScene() {
  const auto surface = Material::Create(Shader::Globe);
  const std::filesystem::path maps = Outside::AssetsFolder() / "maps";
  surface->texture = LoadGlobeMapAsync(maps / "earth-day.jpg", maps / "earth-night.jpg");
  // Capturing by reference is sound here, as `surface` lives in the coroutine's frame while it
  // waits.
  co_await Until([&] { return surface->texture->IsReady(); });

  Build([&] {
    BuildGlobe(surface);
    Object& probe = Object::Create(MainLogic::kReflectionProbeName);
    probe.Add<ReflectionProbe>();
    probe.Add<SilverEarthReflectionProbe>();
  });
}

}  // namespace aurelith
