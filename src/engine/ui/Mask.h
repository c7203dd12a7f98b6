#pragma once

#include "engine/ui/Element.h"

namespace engine {

/// What lies below this object is drawn and touched only within its rectangle.
class Mask final : public Element {
  bool ClipsChildren() const override { return true; }
};

}  // namespace engine
