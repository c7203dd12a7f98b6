#pragma once

#include "app/Engine.h"
#include "engine/ui/Rect.h"

namespace aurelith {

/// Each time it is enabled, gives its rectangle the parent's width beyond the anchors.
class MatchParentWidth final : public Component {
  void OnEnable() override {
    Rect& rect = Rect::Of(Owner());
    if (const Rect* parent = rect.Parent()) {
      rect.SetSizeDelta({parent->SizeDelta().x, rect.SizeDelta().y});
    }
  }
};

}  // namespace aurelith
