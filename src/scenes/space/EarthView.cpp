#include "app/globe/RotateAroundY.h"
#include "app/shell/MainLogic.h"
#include "app/visuals/Tesseract.h"
#include "app/visuals/TesseractLineLoop.h"
#include "app/visuals/VisualSystems.h"
#include "app/visuals/ZovezuvStar.h"
#include "app/visuals/creatures/SculptureRenderer.h"
#include "engine/assets/Templates.h"
#include "engine/render/LineRenderer.h"
#include "scenes/Theme.h"
#include "scenes/space/Space.h"

namespace aurelith {
namespace {

/// For lines that frame the globe: they never cross its face.
std::shared_ptr<Material> FrameMaterial() {
  return std::make_shared<Material>(Material{.backdrop = true});
}

void BuildTesseractLoop(Object& root) {
  auto& line = root.Add<LineRenderer>();
  line.material = FrameMaterial();
  line.loop = true;
  line.useWorldSpace = false;
  line.SetColor(Color::Hex(0x8d84f5, 0.42f));
  line.SetWidth(0.42f);
  root.Add<TesseractLineLoop>().lr = line;
}

Tesseract& BuildTesseract() {
  Templates::Register(Tesseract::kLoopTemplate, BuildTesseractLoop);
  auto& tesseract = Object::Create("Tesseract").Add<Tesseract>();
  tesseract.projectionDistance = 5;
  tesseract.scaleY = 1.2f;
  tesseract.angleXZ = 0.15f;
  tesseract.angleIncXY = 0.004f;
  tesseract.angleIncXZ = 0.03f;
  tesseract.angleIncYZ = 0.003f;
  // Turning into w along a second axis would lead the edges through the middle.
  tesseract.angleIncZW = 0.045f;
  return tesseract;
}

/// Of radius 1, with its tip at `tip`, which is up or down.
void BuildStarHalf(Object& star, Vec3 tip, Color color, const std::shared_ptr<Material>& material) {
  constexpr float kDegreesPerSecond = 5;
  const Figure edges = Figures::Edges(Solid::Tetrahedron, 1);
  Object& spinner = star.AddChild("Tetrahedron");
  spinner.Add<RotateAroundY>().rotateSpeed = kDegreesPerSecond * tip.y;
  Object& body = spinner.AddChild("Edges");
  body.SetLocalRotation(Quat{edges.front().points.front(), tip});

  auto& lines = body.Add<SculptureRenderer>();
  lines.material = material;
  lines.sculpture.strokes = edges;
  lines.strokeColor = color;
  lines.strokeWidth = 0.36f;
}

void BuildZovezuvStar(Object& root) {
  auto& star = root.Add<ZovezuvStar>();
  star.radiusAroundGlobe = 84;
  star.radiusAlone = 20;
  star.opacityAroundGlobe = 0.42f;
  star.material = FrameMaterial();
  BuildStarHalf(root, kUp, Theme::kGold, star.material);
  BuildStarHalf(root, -kUp, Theme::kAccent, star.material);
}

}  // namespace

void BuildEarthView() {
  MainLogic& logic = MainLogic::Instance();
  logic._tesseract = BuildTesseract();
  logic._merkaba = Object::Create("Zovezuv Star");
  logic._dolphins = Object::Create("Dolphins");
  // On the very objects that `MainLogic` switches, so that it has the last word after a scene.
  logic._merkaba->Add<ZovezuvStarSystem>();
  logic._dolphins->Add<DolphinSystem>();
  BuildZovezuvStar(*logic._merkaba);
  BuildDolphins(*logic._dolphins);
  BuildWingedFigure();
  logic._gridLines = BuildGridLines();
  logic._pyramids = BuildPyramidSet();
}

}  // namespace aurelith
