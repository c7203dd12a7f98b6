/*
 * Builds the intro: a manager with its cube, and a canvas of its own that holds three lines of
 * text. Both singletons get the manager, and the manager gets the parts it works with. The button
 * sits on the root of the screen, so a tap needs no particular target to step forward.
 */
#include "app/shell/IntroManager.h"
#include "app/shell/MainLogic.h"
#include "app/shell/MasterUI.h"
#include "app/visuals/CubeIntroAnimation.h"
#include "app/widgets/CanvasCover.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "scenes/kit/Widgets.h"
#include "scenes/screens/Screens.h"
#include "scenes/space/Space.h"

namespace aurelith {
namespace {

Text& CentredLine(Rect& parent, std::string text, const TextStyle& style, Color color, float y) {
  // Starts at alpha 0, so the line stays invisible until something raises its colour's alpha.
  Text& line =
      Label(parent, std::move(text), Theme::Aligned(style, Anchor::kCentre), color.WithAlpha(0));
  line.Area().Place(Anchor::kCentre, {0, y}, {500, 80});
  return line;
}

void Breathe(Rect& rect) {
  // Changes the rect's opacity, not the colour's alpha, so the loop can run from the start without
  // revealing a line that is still hidden.
  Tween::Value(rect, 1.0f, 0.45f, [&rect](float opacity) { rect.opacity = opacity; },
               {.duration = 1.7f, .ease = Ease::InOut, .loop = Loop::PingPong});
}

}  // namespace

void BuildIntro(const Layers& layers, bool skipIntro) {
  auto& intro = Object::Create("Intro").Add<IntroManager>();
  intro._skipIntro = skipIntro;
  MasterUI::Instance()._introManager = intro;
  MainLogic::Instance()._introManager = intro;
  intro._cube = BuildIntroCube(intro.Owner());

  Rect& ui = Rect::Of(intro.Owner().AddChild("Intro Screen"));
  ui.Add<Canvas>(kIntroOrder);
  ui.Add<CanvasCover>(layers.controls);
  ui.Add<Button>(Bind(intro, &IntroManager::StepIntroForward)).showsFeedback = false;
  intro._ui = ui.Owner();

  constexpr TextStyle kName{.size = 50, .weight = FontWeight::Light, .letterSpacing = 0.28f};
  constexpr TextStyle kPrompt{.size = 17, .letterSpacing = 0.34f};
  // Offsets run from the centre, upwards when positive: the name is 372 above it, the prompt 368
  // below, and the mark 62 below the prompt.
  intro._aurelithImage = CentredLine(ui, "AURELITH", kName, Theme::kText, 372);
  intro._halvrenMark = CentredLine(ui, "HALVREN", Theme::kCaption, Theme::kDimText, -430);
  intro._tapToActivate = CentredLine(ui, "TAP TO ACTIVATE", kPrompt, Theme::kAccent, -368);
  Breathe(intro._tapToActivate->Area());
}

}  // namespace aurelith
