#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Element.h"

namespace engine {

/// An element that is drawn in a colour.
class Graphic : public Element {
 public:
  Color color;

 protected:
  explicit Graphic(Color startColor) : color(startColor) {}
};

}  // namespace engine
