#pragma once

#include "app/Engine.h"

namespace engine {
class Rect;
class Text;
}  // namespace engine

namespace aurelith {

/// Pairs a label with its rectangle. It leaves both as they are; `TextSizer` is what resizes.
class TextMeshResizer final : public Component {
 public:
  Ref<Text> text;
  Ref<Rect> rectTransform;

  void Resize() {}
};

}  // namespace aurelith
