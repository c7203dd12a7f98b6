/*
 * Builds the full-screen scanner and the small menu from which a scan is started. The scanner has
 * three parts under one root: a tint, the figures with the dial and the star, and a screen of
 * texts and buttons on its own canvas. ScannerManager holds references to them and runs the scan.
 * The menu needs the finished manager, because one of its rows is bound to it.
 */
#include "app/scanners/Scanner.h"
#include "app/scanners/ScannerManager.h"
#include "app/scanners/ScannerSystem.h"
#include "app/shell/MainLogic.h"
#include "app/shell/MasterUI.h"
#include "app/widgets/CanvasCover.h"
#include "engine/ui/Canvas.h"
#include "scenes/kit/DropDown.h"
#include "scenes/kit/Panels.h"
#include "scenes/screens/Screens.h"
#include "scenes/space/ScannerFigures.h"

namespace aurelith {
namespace {

/// The dial stands this far above the middle, to leave room for the list and the button.
constexpr float kDialHeight = 36;

// Heights count from the middle of the screen to the middle of the line. The title, at 372 and 40
// high, covers 352 to 392; the progress, at 330, covers 310 to 350, which leaves 2 between them.
Text& Line(Rect& parent, const TextStyle& style, float y, float height) {
  Text& line = Label(parent, "", style);
  line.Area().Place(Anchor::kCentre, {0, y}, {Theme::kCardWidth, height});
  return line;
}

void BuildControls(const Layers& layers, ScannerManager& scanner) {
  Rect& screen = Rect::Of(scanner.Owner().AddChild("Scanner Screen"));
  scanner._canvas = screen.Add<Canvas>(kScannerOrder);
  screen.Add<CanvasCover>(layers.controls);
  // Keeps touches from the globe.
  screen.Add<Image>(kClear);

  scanner._title = Line(screen, Theme::kDisplay, 372, 40);
  scanner._progress = Line(screen, Theme::kDisplay, 330, 40);
  // Covers -244 down to -364, which leaves 40 units to the middle of the button below.
  scanner._weRecommendFrequencies = Line(screen, Theme::kScanResult, -304, 120);
  scanner._weRecommendFrequencies->ink = Theme::kGold;

  // PROCEED and the cross leave the scanner by different methods: this one through AnimateOut,
  // with 0 bound as its argument, the cross through AnimateOutNoCallback.
  Button& proceed =
      PillButton(screen, "PROCEED",
                 WithOpenClick(screen.Owner(), Bind(scanner, &ScannerManager::AnimateOut, 0.0f)))
          .button;
  proceed.Area().Place(Anchor::kCentre, {0, -404}, {250, Theme::kTarget});
  scanner._proceedButton = proceed;

  IconButton(screen, "Close", Icons::kClose,
             WithCloseClick(screen.Owner(), Bind(scanner, &ScannerManager::AnimateOutNoCallback)))
      .Area()
      .Place(Anchor::kTopRight, Vec2{-Theme::kMargin}, Vec2{Theme::kTarget});
}

ScannerManager& BuildFullScreenScanner(const Layers& layers) {
  Object& root = Object::Create("Scanner System");
  root.Add<ScannerSystem>();
  auto& scanner = root.Add<ScannerManager>();

  Rect& backdrop = Rect::Of(root.AddChild("Tint"));
  // The tint has a canvas of its own because the stage is set for a whole canvas: it belongs to
  // the backdrop, the controls do not, though both have the same order.
  backdrop.Add<Canvas>(kScannerOrder, Canvas::Stage::Backdrop);
  scanner._bgColorIn = Color::Hex(0x030818, 0.7f);
  // The same colour at no opacity, so a fade between the two changes the opacity alone. The image
  // below starts with this one and is invisible until then.
  scanner._bgColorOut = scanner._bgColorIn.WithAlpha(0);
  scanner._bgSemiTrans = backdrop.Add<Image>(scanner._bgColorOut);

  Object& figures = root.AddChild("Figures");
  figures.SetLayer(Layer::Foreground);
  // Set on the parent, so the dial and the star rise together and stay centred on each other.
  figures.SetLocalPosition({0, kDialHeight, 0});
  scanner._scanner = BuildScannerDial(figures.AddChild("Dial"));
  scanner._merkaba = figures.AddChild("Merkaba");
  BuildScannerStar(*scanner._merkaba);

  BuildControls(layers, scanner);
  return scanner;
}

void BuildScannerMenu(const Layers& layers, ScannerManager& scanner) {
  MasterUI& ui = MasterUI::Instance();
  Button& button = RoundButton(layers.topRight, "Scanner", Icons::kScanner,
                               WithOpenClick(ui.Owner(), Bind(ui, &MasterUI::ToggleTovanSubMenu)),
                               Theme::kAccent);

  constexpr float kWidth = 290;
  Rect& card =
      Column(layers.cards, "Scanner Menu", {.padding = Insets::All(10), .fitHeight = true});
  card.Place(Anchor::kTopRight, {-Theme::kMargin, -kCardTop}, {kWidth, 0});
  card.Add<Image>(Theme::Sheet());
  Sliding(card, kCardTravel);
  // The menu starts closed; whether its object is shown is also what isOpen goes by.
  card.Owner().Hide();
  ui._TovanSubMenu = card.Owner();
  CloseAtTouchBeside(layers, {.sheet = card,
                              .opener = button.Owner(),
                              .isOpen = [&card] { return card.Owner().IsShown(); },
                              .close = Bind(ui, &MasterUI::CloseTovanSubMenu)});

  // Adds a second listener to the row's click, so a choice starts its scan and closes the menu as
  // well.
  const auto addRow = [&](const IconShape& icon, const std::string& label, Action action) {
    MenuRow(card, icon, label, std::move(action), Theme::kAccent)
        .onClick.Add(Bind(ui, &MasterUI::CloseTovanSubMenu));
  };
  addRow(Icons::kWave, "Frequency Scan", Bind(scanner, &ScannerManager::ShowUIScanner));
  addRow(Icons::kGlobe, "Earth Scan", Bind(MainLogic::Instance(), &MainLogic::ScanEarth));
}

}  // namespace

void BuildScanner(const Layers& layers) {
  // The scanner is built first, as the argument, so the menu's rows have a manager to bind to.
  BuildScannerMenu(layers, BuildFullScreenScanner(layers));
}

}  // namespace aurelith
