#pragma once

#include "app/widgets/UITransitionHelper.h"
#include "engine/ui/Rect.h"

namespace aurelith {

/// Keeps `_content` hidden while the `UITransitionHelper` on this object rests at its hidden place,
/// for a panel whose own object is never switched off.
class HiddenWhileOut : public Component {
 public:
  Ref<Object> _content;

 private:
  void OnLateUpdate() override {
    constexpr float kAtRest = 0.01f;
    const auto& slide = Owner().Need<UITransitionHelper>();
    const Vec2 place = slide._animationRectTransform->AnchoredPosition();
    _content->SetShown(glm::distance(place, slide._outV2) > kAtRest);
  }
};

}  // namespace aurelith
