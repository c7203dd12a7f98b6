/*
 * Creates the canvases and nested rects that hold the screens, and a top bar that slides in from
 * above. The hud is added to the controls canvas before the menu, the panels and the cards, so it
 * lies behind them, while the settings get a canvas of their own. BuildTopBar writes to the
 * MasterUI instance, so that component must exist before BuildLayers is called.
 */
#include "scenes/Layers.h"

#include "app/shell/MasterUI.h"
#include "app/widgets/UITransitionHelper.h"
#include "app/widgets/WidgetToggler.h"
#include "engine/ui/Canvas.h"
#include "scenes/kit/Panels.h"

namespace aurelith {
namespace {

Canvas& NewCanvas(std::string name, SortOrder order) {
  return Rect::Of(Object::Create(std::move(name))).Add<Canvas>(order);
}

Rect& BuildTopBar(Rect& hud) {
  constexpr float kInset = Theme::kMargin;
  Rect& bar = Row(hud, "Top Bar").Dock(Anchor::kTop, Theme::kTarget, Insets::All(kInset));
  auto& widget = bar.Add<WidgetToggler>();
  // The travel is 56 + 2 * 20 = 96 units: the bar's height with a margin above and below it.
  widget.uiTransitionHelper = Sliding(bar, {0, Theme::kTarget + 2 * kInset});
  widget.uiTransitionHelper->_startOut = true;
  MasterUI::Instance()._scannerWidgetToggle = widget;

  Button& handle = IconButton(hud, "Show Top Bar", Icons::kChevronDown,
                              Bind(widget, &WidgetToggler::ShowHideToggle), Theme::kText);
  handle.Area().Place(Anchor::kTopRight, -Vec2{kInset}, Vec2{Theme::kTarget});
  handle.Owner().Hide();
  widget._handle = handle.Owner();
  return bar;
}

}  // namespace

Layers BuildLayers() {
  Canvas& controls = NewCanvas("Controls", kControlsOrder);
  Rect& hud = controls.Area().AddChild("Hud");
  Rect& topBar = BuildTopBar(hud);
  constexpr float kButtonGap = 14;
  return {.controls = controls,
          .hud = hud,
          .menu = controls.Area().AddChild("Menu"),
          .panels = controls.Area().AddChild("Panels"),
          .cards = controls.Area().AddChild("Cards"),
          .settings = NewCanvas("Settings Layer", kSettingsOrder).Area(),
          .topLeft = Flexible(Row(topBar, "Left End", {.spacing = kButtonGap})),
          .topRight = Row(topBar, "Right End", {.spacing = kButtonGap})};
}

}  // namespace aurelith
