#include "app/pyramids/Pyramids.h"
#include "app/scanners/PyramidScanner.h"
#include "app/scanners/RingPulser.h"
#include "app/scanners/ScanLocationButton.h"
#include "app/scanners/ScreenSpaceScannerOverlay.h"
#include "app/widgets/UITransitionHelper.h"
#include "scenes/kit/DropDown.h"
#include "scenes/kit/Panels.h"
#include "scenes/screens/Screens.h"
#include "scenes/space/ScannerFigures.h"

namespace aurelith {
namespace {

ScanLocationButton& BuildScanButton(Rect& hud, Action scan) {
  // The button counts its places from a line below the screen, which brings it down from the globe
  // to just above the media bar and the intention.
  constexpr float kFloor = -80;
  Rect& pill = Row(hud.AddChild("Scan Button Floor").Fill({.bottom = kFloor}), "Scan Location",
                   {.padding = Insets::Symmetric(44, 0),
                    .spacing = 7,
                    .fitWidth = true,
                    .parentMargin = Theme::kMargin});
  pill.Place(Anchor::kBottom, {0, -Theme::kTarget - Theme::kMargin}, {0, Theme::kTarget});
  pill.Add<Image>(PillStyle(Emphasis::Outlined));
  pill.Add<Button>(WithOpenClick(pill.Owner(), std::move(scan)));
  // It waits below the screen; the button chooses where it slides to.
  Sliding(pill, {})._animateInOnEnable = false;

  auto& button = pill.Add<ScanLocationButton>();
  Label(pill, "SCAN", Theme::kButton, Theme::kAccent);
  button._locationName = Label(pill, "", Theme::kButton, Theme::kAccent);
  return button;
}

void FillCard(Rect& card, PyramidScanner& scanner) {
  scanner._bgColorIn = kWhite;
  scanner._bgColorOut = kWhite.WithAlpha(0);
  scanner._bgSemiTrans = card.Add<Image>(Theme::Sheet());

  Rect& header = card.AddChild("Header").SetSizeDelta({0, Theme::kTarget});
  // At this size the thin weight of the full-screen title would fade away.
  TextStyle title = Theme::Sized(Theme::kDisplay, 16);
  title.weight = FontWeight::Regular;
  scanner._title = Label(header, "", title);
  IconButton(header, "Close", Icons::kClose,
             WithCloseClick(card.Owner(), &PyramidScanner::StopScanning))
      .Area()
      .Place(Anchor::kRight, {14, 0}, Vec2{Theme::kTarget});

  scanner._weRecommendFrequencies = Label(card, "", Theme::Sized(Theme::kScanResult, 16));
  scanner._weRecommendFrequencies->Area().SetSizeDelta({0, 102});
  scanner._weRecommendFrequencies->ink = Theme::kGold;
  scanner._proceedButton =
      PillButton(
          card, "PROCEED",
          WithOpenClick(card.Owner(), Bind(scanner, &PyramidScanner::AnimateOutPlayFrequencies)))
          .button;
}

void BuildOverlay(Rect& hud, PyramidScanner& scanner) {
  Rect& point = hud.AddChild("Location Scan").Place(Anchor::kCentre, {}, {});
  Rect& card = Column(point, "Card", {.padding = {20, 6, 20, 18}, .fitHeight = true});
  card.Place(Anchor::kCentre, {}, {420, 0});
  FillCard(card, scanner);

  auto& overlay = point.Add<ScreenSpaceScannerOverlay>();
  overlay._card = card;
  overlay._clearance = 150;
  // Clear of the menu's tab, the top bar, and the media bar with the intention above it.
  overlay._margins = {Theme::kTarget, kCardTop, Theme::kMargin, 170};
  scanner._screenSpaceScannerOverlay = overlay;
}

}  // namespace

void BuildLocationScanner(const Layers& layers) {
  auto& scanner = Object::Create("Pyramid Scanner").Add<PyramidScanner>();
  scanner._mainScanner = scanner.Owner().AddChild("Rings");
  // Just off the ground, which would otherwise show through.
  scanner._mainScanner->SetLocalPosition({0, 0, 0.1f});
  scanner._ringPulser = BuildLocationRings(*scanner._mainScanner);
  scanner._smallScannerGrounding = scanner._mainScanner->AddChild("Grounding");
  BuildLocationGrounding(*scanner._smallScannerGrounding);

  Pyramids& pyramids = Pyramids::Instance();
  pyramids._scanPyramidButton =
      BuildScanButton(layers.hud, Bind(pyramids, &Pyramids::ActivatePyramidScannerOnLastLocation));
  BuildOverlay(layers.hud, scanner);
}

}  // namespace aurelith
