#pragma once

#include "app/widgets/SlidingWidget.h"

namespace aurelith {

/// A widget whose toggle clicks.
class WidgetContainer : public SlidingWidget {
 public:
  void ShowHideToggle() override;
};

}  // namespace aurelith
