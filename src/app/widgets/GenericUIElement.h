#pragma once

#include "app/Engine.h"
#include "engine/ui/Text.h"

namespace aurelith {

/// A row that is only a text.
class GenericUIElement : public Component {
 public:
  Ref<Text> _text;

  void UpdateText(std::string text) { _text->SetText(std::move(text)); }
};

}  // namespace aurelith
