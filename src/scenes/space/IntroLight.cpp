/*
 * Adds the light around the cube's collapse, driven by two events of the cube's animation. OnTurns
 * makes a tween from 0 to 1 out of each, and every builder gives it one function for the gathering
 * and one for the release, which turn that number into scale, opacity, emission or width. Nothing
 * else moves these parts here, so a builder also has to set how its part looks before the first
 * event. The functions hold references to components, and the plexus motes must already be stored
 * in the animation.
 */
#include <array>

#include "app/visuals/CubeIntroAnimation.h"
#include "app/visuals/LookAtCamera.h"
#include "engine/assets/Figures.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "engine/render/Trail.h"
#include "engine/tween/Tween.h"
#include "scenes/Theme.h"
#include "scenes/space/Space.h"

namespace aurelith {
namespace {

// Shared by the feathered rim and the corona, so that the ball passes into its halo in one hue.
constexpr Color kHeartLight = Color::Hex(0x4f9bff);
// The full length of the release. Parts that are gone by t = 0.5, such as the ball and the corner
// trails, take 1.2 of it.
constexpr float kReleaseTime = 2.4f;

/// Plays `gather` from 0 to 1 while the cube speeds up, and `release` from 0 to 1 as it collapses.
void OnTurns(CubeIntroAnimation& cube, const Tracked& owner,
             const std::function<void(float)>& gather, const std::function<void(float)>& release) {
  // Copies the function but only refers to the owner, so the owner has to be the lasting object or
  // component and not a temporary. The event says how long the gathering takes, whereas the
  // release has a fixed length.
  const auto startGathering = [&owner, gather](float timeLeft) {
    Tween::Value(owner, 0.0f, 1, gather, {.duration = timeLeft});
  };
  const auto startRelease = [&owner, release] {
    Tween::Value(owner, 0.0f, 1, release, {.duration = kReleaseTime});
  };
  cube.speedingUp.Add({owner, startGathering});
  cube.collapsing.Add({owner, startRelease});
}

/// White as far as `radius`, and from there fading away through blue.
std::shared_ptr<Mesh> FeatheredDisc(float radius) {
  const float outerRadius = radius * 1.3f;
  const auto core = Shapes::Disc(radius);
  const auto feather = Shapes::Ring(radius, outerRadius, 64);
  // One mesh for both, so a single renderer and a single tint fade them together. The parts are
  // passed as bare pointers, which the two local variables keep alive during the call.
  auto disc = Mesh::Combine(std::array{Mesh::Placed{core.get()}, Mesh::Placed{feather.get()}});
  std::vector<Color> colors;
  for (const Vec3& vertex : disc->Vertices()) {
    // Gives 0 up to the radius, 0.5 at 1.15 times the radius and 1 at the outer edge. Where disc
    // and ring meet both are white, so no seam shows. One colour is added per vertex, in the order
    // of the vertices.
    const float outwards = glm::smoothstep(radius, outerRadius, glm::length(vertex));
    colors.push_back(Lerp(kWhite, kHeartLight.WithAlpha(0), outwards));
  }
  disc->SetColors(std::move(colors));
  return disc;
}

/// A ball of light that swells to the size of the globe and burns white. The globe appears within
/// it unseen, and shows as the light dies down.
void BuildHeart(Object& object, CubeIntroAnimation& cube) {
  // Nothing shows before the gathering starts to scale it up.
  object.SetLocalScale(0);
  auto& ball = object.Add<MeshRenderer>();
  ball.mesh = FeatheredDisc(kGlobeRadius * 1.03f);
  ball.material = Material::Create(Shader::Unlit);
  ball.material->blendMode = BlendMode::Additive;
  // The disc stands in the middle of the globe, whose near side would cover it if depth were
  // tested.
  ball.material->depthTest = false;

  auto& corona = object.AddChild("Corona").Add<MeshRenderer>();
  corona.Owner().SetLocalScale(kGlobeRadius * 6);
  corona.material = Material::Create(Shader::Halo, kHeartLight.Brighter(3));
  corona.material->depthTest = false;

  // Sets both opacities together. It is copied into the two functions below, and refers to
  // components that outlive this call.
  const auto shine = [&ball, &corona](float ballShare, float coronaShare) {
    ball.tint.a = ballShare;
    corona.tint.a = coronaShare;
  };
  OnTurns(
      cube, object,
      [&object, shine](float t) {
        // Grows slowly at first: a quarter of the size at t = 0.5. The ball stays clear until t =
        // 0.75, so the corona is seen alone before it, and is fully white from 0.98, when the
        // scale is about 0.96.
        object.SetLocalScale(t * t);
        shine(glm::smoothstep(0.75f, 0.98f, t), t);
      },
      [shine](float t) {
        // The ball is gone halfway through, and the corona lingers to the end.
        shine(1 - glm::smoothstep(0.0f, 0.5f, t), 1 - glm::smoothstep(0.0f, 1.0f, t));
      });
}

/// Motes that stream into the cube while the plexus whirls ever faster.
void BuildInflow(Object& object, CubeIntroAnimation& cube) {
  // Static, so the functions below can use them without capturing them.
  static constexpr float kFullRate = 260;
  static constexpr float kFullWhirl = 70;
  auto& motes = object.Add<ParticleSystem>();
  motes.shape = {.type = ParticleShape::Type::Ring, .radius = 115, .spread = 40};
  motes.rate = 0;
  motes.lifetime = {1.4f, 1.7f};
  motes.size = {1.2f, 2.8f};
  motes.colorRange = {{0, Theme::kAccent}, {0.6f, kWhite}, {1, Theme::kAmethyst}};
  motes.attraction = 80;
  motes.swirl = 40;

  ParticleSystem& plexus = *cube._plexusParticles;
  OnTurns(
      cube, object,
      [&motes, &plexus, calm = plexus.swirl](float t) {
        // Half the full rate at t = 0.25, and all of it from t = 0.5 on.
        motes.rate = kFullRate * glm::smoothstep(0.0f, 0.5f, t);
        // Squared, so most of the speed comes late: from a calm 1.5 the swirl is only about 18.6
        // at t = 0.5, and 70 at the end.
        plexus.swirl = Lerp(calm, kFullWhirl, t * t);
      },
      [&motes, &plexus](float t) {
        motes.rate = 0;
        // Begins at the speed where the gathering ended, so there is no jump, and runs down to 0
        // and not to the calm value.
        plexus.swirl = kFullWhirl * (1 - t);
        // The opposite sign to the inflow's, so the motes are driven outwards. It keeps this value
        // after the tween.
        plexus.attraction = -30;
      });
}

/// The corners of the spinning cube draw rings of light.
void BuildCornerTrails(CubeIntroAnimation& cube) {
  for (int corner = 0; corner < 8; ++corner) {
    auto& trail = cube.Owner().AddChild("Corner").Add<Trail>();
    // Takes the three bits of the number as x, y and z: corner 5 gives (1, 0, 1) and so (0.5,
    // -0.5, 0.5). As children of the cube the corners turn and grow with it.
    trail.Owner().SetLocalPosition(Vec3{corner % 2, corner / 2 % 2, corner / 4} - 0.5f);
    trail.time = 0.5f;
    trail.width = 1.1f;
    trail.color = Theme::kAccent.WithAlpha(0);
    OnTurns(
        cube, trail, [&trail](float t) { trail.color.a = t; },
        [&trail](float t) { trail.color.a = Clamp01(1 - 2 * t); });
  }
}

/// A ring that runs out from the globe's edge as the light lets go.
void BuildWave(Object& object, CubeIntroAnimation& cube, float reach, Color color) {
  auto& ring = object.Add<LineRenderer>();
  ring.positions = Figures::Polygon(kGlobeRadius, 96).front().points;
  ring.loop = true;
  ring.useWorldSpace = false;
  ring.SetColor(kClear);
  OnTurns(
      cube, ring, [](float) {},
      [&ring, reach, color](float t) {
        // Falls fast and then slowly, so the ring shoots out and eases to a stop. With a reach of
        // 3.6, t = 0.5 leaves 0.25, for a scale of 2.95, a quarter of the opacity and a width of
        // 0.55.
        const float left = (1 - t) * (1 - t);
        ring.Owner().SetLocalScale(Lerp(reach, 1.0f, left));
        ring.SetColor(color.WithAlpha(left));
        ring.SetWidth(0.3f + left);
      });
}

}  // namespace

// The heart, the inflow and the waves are flat or ring-shaped, so they share a parent that turns
// to the camera. The trails hang from the cube itself, as they have to follow its corners.
void BuildIntroLight(Object& intro, CubeIntroAnimation& cube) {
  Object& light = intro.AddChild("Cube Light");
  light.Add<LookAtCamera>();
  BuildHeart(light.AddChild("Cube Heart"), cube);
  BuildInflow(light.AddChild("Inflow"), cube);
  BuildWave(light.AddChild("Wave"), cube, 3.6f, Theme::kAccent);
  BuildWave(light.AddChild("Wave"), cube, 2.4f, Theme::kGold);
  BuildCornerTrails(cube);
}

}  // namespace aurelith
