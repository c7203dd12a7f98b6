#pragma once

#include "engine/ui/Rect.h"

namespace aurelith {

/// Each time it is enabled, gives its rectangle the parent's width beyond the anchors.
class MatchParentWidth final : public engine::Component {
  void OnEnable() override {
    engine::Rect& rect = engine::Rect::Of(Owner());
    if (const engine::Rect* parent = rect.Parent()) {
      rect.SetSizeDelta({parent->SizeDelta().x, rect.SizeDelta().y});
    }
  }
};

}  // namespace aurelith
