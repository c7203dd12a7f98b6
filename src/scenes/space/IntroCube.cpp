/*
 * Puts together the cube of the intro with its plexus, sparks, light and sun, and returns the
 * animation that drives them. The builders work together through that animation: each stores in it
 * what it has made, and later ones read it back. The camera control and the main logic have to
 * exist first, since the cube takes its heading, post-processing and tesseract from them.
 */
#include "app/globe/CameraControl.h"
#include "app/shell/MainLogic.h"
#include "app/visuals/CubeIntroAnimation.h"
#include "app/visuals/LookAtCamera.h"
#include "app/visuals/Tesseract.h"
#include "app/visuals/VantorPlexus.h"
#include "app/visuals/creatures/SculptureRenderer.h"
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
  // Stood on a corner, it turns its other corners straight at the camera, one after another.
  constexpr float kCornerTilt = 35.264f;
  // The roll of 45 degrees leaves a diagonal of the cube atan(1 / sqrt(2)) = 35.264 degrees from
  // upright, which the tilt takes away. The six corners between the lowest and the highest then
  // stand 60 degrees apart around the axis, and this angle sets how far the first has to go.
  constexpr float kTurnBeforeFirstCorner = -12;
  // Read from the right: the cube is first stood on its corner, then turned back a little about
  // the upright axis, and last turned to the camera's heading. In another order the tilt would no
  // longer be about the cube's own axes.
  cube.SetLocalRotation(CameraControl::Instance()._cameraRotator_Y->Rotation() *
                        Euler(0, kTurnBeforeFirstCorner, 0) * Euler(kCornerTilt, 0, 45));

  auto& edges = cube.Add<SculptureRenderer>();
  // The distance from the centre of a cube of edge 1 to its corners, sqrt(0.75) or about 0.866.
  edges.sculpture.strokes = Figures::Edges(Solid::Cube, glm::length(Vec3{0.5f}));
  edges.strokeColor = Color::Hex(0xcfe4ff).Brighter(1.25f);
  edges.strokeWidth = 0.6f;

  auto& glass = cube.AddChild("Glass").Add<MeshRenderer>();
  glass.mesh = Shapes::Box();
  glass.material = Material::Create(Shader::Glass, Theme::kSapphire.WithAlpha(0.25f));

  Object& glow = cube.AddChild("Glow");
  glow.SetLocalScale(3.8f);
  glow.Add<MeshRenderer>().material = Material::Create(Shader::Halo, Color::Hex(0x3a80ff));
}

void BuildPlexusLine(Object& root) {
  auto& line = root.Add<LineRenderer>();
  line.positions.resize(2);
  // Colour without opacity, so a new line does not show until its alpha is raised.
  line.SetColor(Theme::kAccent.WithAlpha(0));
  line.SetWidth(0.2f);
}

/// A wreath that faces the camera, between the title and the prompt.
void BuildPlexus(Object& object, CubeIntroAnimation& cube) {
  object.Add<LookAtCamera>();
  auto& motes = object.Add<ParticleSystem>();
  motes.shape = {
      .type = ParticleShape::Type::Ring, .radius = 50, .scale = {1, 1.12f, 1}, .spread = 18};
  motes.rate = 21;
  motes.lifetime = {8, 13};
  motes.size = {1.4f, 2.4f};
  motes.prewarm = true;
  motes.colorRange = {{0, Theme::kAccent}, {1, Color::Hex(0xb8f4ff)}};
  motes.noise = 0.7f;
  // The calm value that BuildInflow reads when it is built, and from which it winds the whirl up.
  motes.swirl = 1.5f;
  // BuildInflow reaches the motes through this, so it has to be set before the intro light is
  // built.
  cube._plexusParticles = motes;

  auto& plexus = object.Add<VantorPlexus>();
  plexus.maxDistance = 17;
  plexus.alphaMaxDistance = 12;
  plexus._alphaMod = 1;
  plexus.maxConnections = 6;
  plexus.maxLineRenderers = 800;
  plexus.widthFromParticle = 0;
  plexus.alphaFromParticle = 0.4f;
  plexus.lineRendererTemplate = {"Plexus Line", BuildPlexusLine};
  cube._vantorPlexus = plexus;
}

/// One shower of sparks that the new globe draws in from all around.
void BuildStrongGravity(Object& object) {
  auto& sparks = object.Add<ParticleSystem>();
  sparks.shape = {.type = ParticleShape::Type::Shell, .radius = 115, .spread = 35};
  sparks.rate = 0;
  sparks.burst = 260;
  sparks.lifetime = {3.5f, 5};
  sparks.size = {4, 9};
  sparks.sprite = SpriteShape::Star;
  sparks.colorRange = {{0, Theme::kGold}, {0.5f, kWhite}, {1, Theme::kAccent}};
  sparks.attraction = 10;
  sparks.swirl = 14;
  sparks.swirlAxis = kUp;
}

}  // namespace

CubeIntroAnimation& BuildIntroCube(Object& intro) {
  Object& object = intro.AddChild("Cube");
  BuildCube(object);
  auto& cube = object.Add<CubeIntroAnimation>();
  cube._baseRotateSpeed = 5;
  cube._fastRotateSpeed = 220;
  cube._speedUpTime = 3.3f;
  cube._rotateSpeedRamp = Ease::In;
  cube._baseScale = 26;
  cube._maxScale = 72;
  cube._scaleRamp = Ease::InOut;
  // Gives the cube its starting size at once. Its children grow with it: the glow of 3.8 is 98.8
  // across its unit here, and 273.6 at the largest scale of 72.
  object.SetLocalScale(cube._baseScale);

  cube._postProcessingBehaviour = CameraControl::Instance()._postProcessing;
  cube._startBloomRadius = 5;
  cube._endBloomRadius = 4;
  cube._tesseract = MainLogic::Instance()._tesseract;
  cube._tesseractEndScale = 290;
  // Placed beside the cube and not below it, so the shell of sparks neither turns nor swells with
  // it. The next line builds on the object that is stored here.
  cube._strongGravity = intro.AddChild("Strong Gravity");
  BuildStrongGravity(*cube._strongGravity);
  // Has to come before BuildIntroLight, which dereferences the plexus motes and copies their
  // swirl.
  BuildPlexus(intro.AddChild("Plexus"), cube);
  BuildIntroLight(intro, cube);
  BuildSun(cube);
  return cube;
}

}  // namespace aurelith
