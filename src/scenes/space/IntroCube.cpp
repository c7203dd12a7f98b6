#include "app/globe/CameraControl.h"
#include "app/globe/RotateAroundY.h"
#include "app/shell/MainLogic.h"
#include "app/visuals/CubeIntroAnimation.h"
#include "app/visuals/Tesseract.h"
#include "app/visuals/VantorPlexus.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "scenes/Theme.h"
#include "scenes/space/Space.h"

namespace aurelith {
namespace {

/// A cube of edge 1: bright edges around blue glass and a glow.
void BuildCube(Object& cube) {
  for (int axis = 0; axis < 3; ++axis) {
    for (const Vec2& corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
      Vec3 end;
      end[(axis + 1) % 3] = corner.x / 2;
      end[(axis + 2) % 3] = corner.y / 2;
      auto& edge = cube.AddChild("Edge").Add<LineRenderer>();
      edge.useWorldSpace = false;
      edge.positions = {end, end};
      edge.positions[0][axis] = -0.5f;
      edge.positions[1][axis] = 0.5f;
      edge.SetColor(Color::Hex(0xcfe4ff).Brighter(1.2f));
      edge.SetWidth(0.55f);
    }
  }
  auto& glass = cube.AddChild("Glass").Add<MeshRenderer>();
  glass.mesh = Shapes::Box();
  glass.material = Material::Create(Shader::Glass, Theme::kSapphire.WithAlpha(0.3f));

  Object& glow = cube.AddChild("Glow");
  glow.SetLocalScale(3);
  glow.Add<MeshRenderer>().material = Material::Create(Shader::Halo, Color::Hex(0x2f6fe0, 0.55f));
}

void BuildPlexusLine(Object& root) {
  auto& line = root.Add<LineRenderer>();
  line.positions.resize(2);
  line.SetColor(Theme::kAccent.WithAlpha(0));
  line.SetWidth(0.2f);
}

void BuildPlexus(Object& object, CubeIntroAnimation& cube) {
  auto& motes = object.Add<ParticleSystem>();
  motes.shape = {.type = ParticleShape::Type::Shell, .radius = 56, .spread = 9};
  motes.rate = 12;
  motes.lifetime = {10, 16};
  motes.size = {1.3f, 2.2f};
  motes.prewarm = true;
  motes.startColor = Theme::kAccent;
  motes.noise = 1.6f;
  motes.swirl = 2;
  motes.swirlAxis = kUp;
  cube._plexusParticles = motes;

  auto& plexus = object.Add<VantorPlexus>();
  plexus.maxDistance = 24;
  plexus.alphaMaxDistance = 10;
  plexus._alphaMod = 1;
  plexus.maxLineRenderers = 500;
  plexus.widthFromParticle = 0;
  plexus.alphaFromParticle = 0.4f;
  plexus.lineRendererTemplate = {"Plexus Line", BuildPlexusLine};
  cube._vantorPlexus = plexus;
}

/// Outside the intro's own tree, which is hidden when the intro is skipped.
void BuildSun(CubeIntroAnimation& cube) {
  // At rest it shines on the Atlantic, from the left of the opening view.
  Object& mount = Object::Create("Sun Mount");
  mount.SetLocalRotation(Euler(0, 20, 0));
  Object& sun = mount.AddChild("Sun");
  sun.Add<Light>();
  sun.Add<RotateAroundY>().rotateSpeed = 1;
  cube._light = sun;
  cube._introLightIntensityStart = 0.3f;

  cube._uiLight = Object::Create("Dawn");
  cube._uiLight->SetLocalRotation(Euler(0, 110, 0));
}

}  // namespace

CubeIntroAnimation& BuildIntroCube(Object& intro) {
  Object& object = intro.AddChild("Cube");
  BuildCube(object);
  auto& cube = object.Add<CubeIntroAnimation>();
  cube._baseRotateSpeed = 14;
  cube._fastRotateSpeed = 260;
  cube._speedUpTime = 3.3f;
  cube._rotateSpeedRamp = Ease::In;
  cube._baseScale = 27;
  cube._maxScale = 2 * kGlobeRadius;
  cube._scaleRamp = Ease::InOut;
  object.SetLocalScale(cube._baseScale);

  cube._postProcessingBehaviour = CameraControl::Instance()._postProcessing;
  cube._startBloomRadius = 5;
  cube._endBloomRadius = 4;
  cube._tesseract = MainLogic::Instance()._tesseract;
  cube._tesseractEndScale = 200;
  cube._strongGravity = intro.AddChild("Strong Gravity");
  BuildPlexus(intro.AddChild("Plexus"), cube);
  BuildSun(cube);
  return cube;
}

}  // namespace aurelith
