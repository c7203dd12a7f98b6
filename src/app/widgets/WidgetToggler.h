#pragma once

#include "app/widgets/SlidingWidget.h"

namespace aurelith {

/// The switch of the scanner widget, which the menu controller brings back whenever a panel closes.
class WidgetToggler : public Single<WidgetToggler, SlidingWidget> {
 public:
  /// Optional: the way back, which is shown from when the widget is sent away until it returns.
  Ref<Object> _handle;

 private:
  void OnUpdate() override {
    if (_handle && currentState != CurrentState::Hidden) {
      _handle->SetShown(currentState == CurrentState::Hiding);
    }
  }
};

}  // namespace aurelith
