#pragma once

#include "app/Engine.h"

namespace aurelith {

class UITransitionHelper;

/// Slides the resonance panel in and out, with a click. It switches no object on or off.
class SchumannResonanceManager : public Component {
 public:
  Ref<UITransitionHelper> uITransitionHelper;

  void Show();
  void Hide();
};

}  // namespace aurelith
