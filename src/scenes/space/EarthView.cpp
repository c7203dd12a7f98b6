#include "app/shell/MainLogic.h"
#include "app/visuals/Tesseract.h"
#include "app/visuals/TesseractLineLoop.h"
#include "app/visuals/VisualSystems.h"
#include "engine/assets/Templates.h"
#include "engine/render/LineRenderer.h"
#include "scenes/Theme.h"
#include "scenes/space/Space.h"

namespace aurelith {
namespace {

void BuildTesseractLoop(Object& root) {
  auto& line = root.Add<LineRenderer>();
  line.loop = true;
  line.useWorldSpace = false;
  line.SetColor(Color::Hex(0x8d84f5, 0.6f));
  line.SetWidth(0.3f);
  root.Add<TesseractLineLoop>().lr = line;
}

Tesseract& BuildTesseract() {
  Templates::Register(Tesseract::kLoopTemplate, BuildTesseractLoop);
  auto& tesseract = Object::Create("Tesseract").Add<Tesseract>();
  tesseract.projectionDistance = 5;
  tesseract.angleXZ = 0.5f;
  tesseract.angleIncXY = 0.011f;
  tesseract.angleIncXZ = 0.023f;
  tesseract.angleIncYZ = 0.007f;
  tesseract.angleIncZW = 0.05f;
  tesseract.angleIncYW = 0.031f;
  return tesseract;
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
  logic._gridLines = BuildGridLines();
  logic._pyramids = BuildPyramidSet();
}

}  // namespace aurelith
