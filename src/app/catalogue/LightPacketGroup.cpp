/*
 * Builds a titled list with one row per light packet, then opens or folds it.
 */
#include "app/catalogue/LightPacketGroup.h"

#include "app/catalogue/LightPacketButton.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Text.h"

namespace aurelith {

void LightPacketGroup::OnCreate() {
  _groupName->SetText(_lightPacketGroupName);
  for (const LightPacket& packet : _lightPackets) {
    Templates::Load(LightPacketButton::kTemplate)
        .Instantiate<LightPacketButton>(&*_body)
        .Setup(packet);
  }
  SetExpanded(_startExpanded);
}

void LightPacketGroup::SetExpanded(bool expanded) {
  // Exactly one of the two controls is shown: expand while the body is hidden, collapse while it
  // is visible.
  _body->SetShown(expanded);
  _expandButton->SetShown(!expanded);
  _collapseButton->SetShown(expanded);
}

}  // namespace aurelith
