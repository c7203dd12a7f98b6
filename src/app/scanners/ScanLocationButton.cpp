/*
 * Slides the location scan's button in and out through a transition helper, which `OnEnable` looks
 * up on the same object when none has been assigned.
 */
#include "app/scanners/ScanLocationButton.h"

#include "app/catalogue/IntentionManager.h"
#include "app/widgets/UITransitionHelper.h"
#include "engine/core/Outside.h"
#include "engine/ui/Text.h"
#include "platform/Culture.h"

namespace aurelith {
namespace {

constexpr Vec2 kPlace{0, 184};
constexpr Vec2 kPlaceAboveIntention{0, 262};

}  // namespace

void ScanLocationButton::OnEnable() {
  if (!_uiTransitionHelper) _uiTransitionHelper = Owner().Get<UITransitionHelper>();
}

void ScanLocationButton::Show(const std::string& locationName) {
  _locationName->SetText(Outside::Culture().ToUpper(locationName));
  // Chosen anew at each showing: y is 262 while an intention is set and 184 otherwise.
  _uiTransitionHelper->_inV2 = IntentionManager::IsIntentionSet() ? kPlaceAboveIntention : kPlace;
  _uiTransitionHelper->AnimateIn();
}

void ScanLocationButton::Hide() { _uiTransitionHelper->AnimateOut(); }

}  // namespace aurelith
