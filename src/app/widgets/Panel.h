#pragma once

#include "app/Engine.h"

namespace aurelith {

/// A panel that hides itself at creation and slides with the `UITransitionHelper` on its object.
class Panel : public Component {
 public:
  /// In front of the other panels of its layer.
  virtual void Open();

  /// The object is hidden only when the slide has ended.
  virtual void Close();

  bool IsOpen() const { return Owner().IsShown(); }

 protected:
  void OnCreate() override { Owner().Hide(); }
};

/// A panel that keeps the globe from being pinch-zoomed while it is shown.
class FeaturePanel : public Panel {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace aurelith
