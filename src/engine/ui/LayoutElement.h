#pragma once

#include "engine/ui/Element.h"

namespace engine {

/// In interface units.
struct LayoutHints {
  float minHeight = 0;
  std::optional<float> preferredWidth{};
  std::optional<float> preferredHeight{};
  /// Its share of the room that is left over along the stack.
  float flexible = 0;
  /// Stays on its anchors and takes no room: a background, a badge.
  bool ignore = false;
};

/// Tells the stack above this object how to size it.
class LayoutElement final : public Element {
 public:
  explicit LayoutElement(const LayoutHints& hints = {}) : _hints(hints) {}

  const LayoutHints& Hints() const { return _hints; }
  void SetHints(const LayoutHints& hints) {
    _hints = hints;
    Area().InvalidateLayout();
  }

 private:
  LayoutHints _hints;
};

}  // namespace engine
