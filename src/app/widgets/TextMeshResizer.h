#pragma once

#include "engine/core/Component.h"

namespace engine {
class Rect;
class Text;
}  // namespace engine

namespace aurelith {

/// Pairs a label with its rectangle. It leaves both as they are; `TextSizer` is what resizes.
class TextMeshResizer final : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Rect> rectTransform;

  void Resize() {}
};

}  // namespace aurelith
