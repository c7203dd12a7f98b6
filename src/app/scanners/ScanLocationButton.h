#pragma once

#include <string>

#include "app/Engine.h"

namespace engine {
class Text;
}

namespace aurelith {

class UITransitionHelper;

/// The button that offers a scan of the pyramid that was activated last.
class ScanLocationButton : public Component {
 public:
  Ref<Text> _locationName;
  Ref<UITransitionHelper> _uiTransitionHelper;  ///< By default the one on the same object.

  /// Slides in, to a place that leaves room for the intention box when that has an intention.
  void Show(const std::string& locationName);
  void Hide();

 private:
  void OnEnable() override;
};

}  // namespace aurelith
