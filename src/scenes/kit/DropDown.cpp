/*
 * Closes a card or menu when a touch begins beside it or the back key is pressed. Each one gets a
 * clear image behind the other controls, with a watcher that looks for new touches in its update
 * and sets the image to block or pass them in its late update.
 */
#include "scenes/kit/DropDown.h"

#include <algorithm>

#include "app/widgets/SlidingWidget.h"
#include "engine/core/Input.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Rect.h"

namespace aurelith {
namespace {

// Climbs the parents until it meets `upper` or runs out. An object lies in itself; null lies in
// nothing.
bool LiesIn(const Object* object, const Object& upper) {
  while (object && object != &upper) object = object->Parent();
  return object != nullptr;
}

/// Fills the screen behind all other controls, where it keeps touches from the globe.
class TouchWatcher : public Component {
 public:
  TouchWatcher(DropDown dropDown, Image& shield)
      : _dropDown(std::move(dropDown)), _shield(shield) {}

 private:
  void OnUpdate() override {
    if (!_dropDown.isOpen()) return;
    const auto touches = Input::Touches();
    const auto isBeside = [this](const Touch& touch) { return BeginsBeside(touch); };
    if (std::any_of(touches.begin(), touches.end(), isBeside)) _dropDown.close();
  }

  /// The finger that closed it is held off until it lifts.
  void OnLateUpdate() override {
    // After the close, isOpen is false, but the shield stays up through its own old value until no
    // touch is left.
    _shield.takesTouches =
        _dropDown.isOpen() || (_shield.takesTouches && !Input::Touches().empty());
  }

  /// A popup lies on another canvas, so reading a message leaves its card open.
  bool BeginsBeside(const Touch& touch) const {
    if (touch.phase != TouchPhase::Began) return false;
    // The opener is left out because its own click closes the sheet; closing here too would let
    // that click open it again.
    const std::vector<Object*> hits = Interface::HitsAt(touch.position);
    return !hits.empty() && LiesIn(hits.front(), *Owner().Parent()) &&
           !LiesIn(hits.front(), _dropDown.sheet.Owner()) &&
           !LiesIn(hits.front(), _dropDown.opener);
  }

  DropDown _dropDown;
  Image& _shield;
};

}  // namespace

void CloseAtBackKey(Object& shown, Action close) {
  Rect::Of(shown).Add<BackKeyCloser>(std::move(close));
}

void CloseAtTouchBeside(const Layers& layers, DropDown dropDown) {
  Rect& beside = layers.controls.Area().AddChild("Beside");
  beside.Owner().SetSiblingIndex(0);
  Image& shield = beside.Add<Image>(kClear);
  shield.takesTouches = false;
  // Copies what it needs from dropDown before the next statement moves it away.
  if (dropDown.closesAtBackKey) dropDown.sheet.Add<BackKeyCloser>(dropDown.close, dropDown.isOpen);
  beside.Add<TouchWatcher>(std::move(dropDown), shield);
}

void CloseAtTouchBeside(const Layers& layers, Rect& card, Object& opener, SlidingWidget& widget) {
  const auto isOpen = [&widget] {
    using enum SlidingWidget::CurrentState;
    // Counts as open while still sliding in, so a touch can turn it back halfway.
    return widget.currentState == Showing || widget.currentState == Shown;
  };
  CloseAtTouchBeside(layers, {card, opener, isOpen, Bind(widget, &SlidingWidget::Hide)});
}

}  // namespace aurelith
