#pragma once

#include <string>
#include <vector>

#include "app/Engine.h"
#include "app/catalogue/LightPacket.h"

namespace engine {
class Text;
}

namespace aurelith {

/// A titled list of the light-packet panel. It makes its rows when it is first shown.
class LightPacketGroup : public Component {
 public:
  std::string _lightPacketGroupName;
  Ref<Text> _groupName;
  std::vector<LightPacket> _lightPackets;
  bool _startExpanded = false;
  Ref<Object> _body;
  Ref<Object> _expandButton;
  Ref<Object> _collapseButton;

  /// Shows or hides the body, and offers the control that undoes that.
  void SetExpanded(bool expanded);

 private:
  void OnCreate() override;
};

}  // namespace aurelith
