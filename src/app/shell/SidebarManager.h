#pragma once

#include "app/widgets/Panel.h"
#include "engine/ui/Canvas.h"

namespace aurelith {

/// The side bar, which lies on a canvas of its own and is none of the menu controller's menus.
class SidebarManager : public Panel {
 public:
  Ref<Canvas> _canvas;

  void Open() override {
    _canvas->SetEnabled(true);
    Panel::Open();
  }

 private:
  void OnCreate() override {
    _canvas->SetEnabled(false);
    Panel::OnCreate();
  }
};

}  // namespace aurelith
