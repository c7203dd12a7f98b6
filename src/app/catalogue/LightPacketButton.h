#pragma once

#include "app/Engine.h"
#include "app/catalogue/LightPacket.h"

namespace engine {
class Text;
}

namespace aurelith {

/// One row of the light-packet panel.
class LightPacketButton : public Component {
 public:
  static constexpr const char* kTemplate = "Light Packets/LightPacket Button";

  Ref<Text> _mainText;
  // The row takes its label from its packet and has no flyout, so it reads none of these.
  std::string _mainButtonText;
  std::string _flyoutButtonText;
  Ref<Text> _flyoutText;

  /// Fills the row, and names its object after the packet.
  void Setup(LightPacket lightPacket);

  /// Shows the packet's text.
  void ToggleFlyout();
  /// Only closes the panel.
  void ActivateLightPacket();

 private:
  LightPacket _lightPacket;
};

}  // namespace aurelith
