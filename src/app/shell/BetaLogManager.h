#pragma once

#include "app/widgets/Panel.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"

namespace aurelith {

/// The panel that shows the log to a tester. It opens at the newest lines.
class BetaLogManager : public Single<BetaLogManager, Panel> {
 public:
  Ref<ScrollView> _scrollView;

  void Open() override {
    Panel::Open();
    _scrollView->Area().RebuildLayout();
    _scrollView->SetOffset(_scrollView->MaxOffset());
  }
};

}  // namespace aurelith
