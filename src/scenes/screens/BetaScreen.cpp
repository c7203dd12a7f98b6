/*
 * Sets up the beta object with its timer and thank-you clip, and a log panel whose one label is
 * handed to the logger.
 */
#include "app/shell/Beta.h"
#include "app/shell/BetaLogManager.h"
#include "app/shell/MasterUI.h"
#include "app/shell/vantorLogger.h"
#include "scenes/kit/DropDown.h"
#include "scenes/kit/Panels.h"
#include "scenes/screens/Screens.h"

namespace aurelith {
namespace {

constexpr float kThankYouTime = 15 * 60;

}  // namespace

void BuildBeta(const Layers& layers) {
  auto& beta = Object::Create("Beta").Add<Beta>();
  beta._betaPopupTimer = kThankYouTime;
  beta._thankYouBeta = AudioClip::Packaged("Beta_thankYou.ogg");

  // The side bar can be opened beside any panel, so the log lies above them all.
  MasterUI& ui = MasterUI::Instance();
  const PanelParts panel =
      SidePanel(layers.settings, "Beta Log", Bind(ui, &MasterUI::CloseBetaLog));
  auto& log = panel.root.Add<BetaLogManager>();
  // Found by climbing from the list, so the panel has to be built first.
  log._scrollView = panel.list.Owner().GetAbove<ScrollView>();
  ui._betaLogManager = log;
  CloseAtBackKey(log.Owner(), Bind(ui, &MasterUI::CloseBetaLog));

  // Rich text is off, so tags inside a logged line show as plain characters.
  constexpr TextStyle kLog{.size = 14, .align = Anchor::kTopLeft, .rich = false};
  vantorLogger::Instance()._text = Label(panel.list, "", kLog, Theme::kDimText);
}

}  // namespace aurelith
