/*
 * Fills an activation group when it is created: one row per record of `_activationData`, placed
 * first in the body, and a red header image for the light packets.
 */
#include "app/catalogue/ActivationGroup.h"

#include "app/catalogue/ActivationButton.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Text.h"

namespace aurelith {

void ActivationGroup::OnCreate() {
  GenericUIGroup::OnCreate();
  _groupName->SetText(_activationGroupName);

  for (const ActivationPtr& activation : _activationData) {
    auto& row =
        Templates::Load(ActivationButton::kTemplate).Instantiate<ActivationButton>(&_body->Owner());
    row.Setup(activation, _indentation);
    // The index is taken before the row joins the list, so the first row gets 0 and the next 1,
    // ahead of anything already in the body.
    row.Owner().SetSiblingIndex(_activationButtons.size());
    _activationButtons.emplace_back(row);
  }

  if (platform::EqualsIgnoringCase(_activationGroupName, "Light Packets")) {
    _imageColor = ImageColor::RED;
    SetButtonImage();
  }
}

void ActivationGroup::SetButtonImage() {
  switch (_imageColor) {
    case ImageColor::BLUE: _image->sprite = _blueSprite; break;
    case ImageColor::RED: _image->sprite = _redSprite; break;
    case ImageColor::AMETHYST: _image->sprite = _amethystSprite; break;
    case ImageColor::GREEN: _image->sprite = _greenSprite; break;
  }
}

}  // namespace aurelith
