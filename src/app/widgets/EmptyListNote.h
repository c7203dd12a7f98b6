#pragma once

#include "app/Engine.h"

namespace aurelith {

/// Shows `_note` for as long as its own object has no children.
class EmptyListNote : public Component {
 public:
  Ref<Object> _note;

 private:
  void OnLateUpdate() override { _note->SetShown(Owner().ChildCount() == 0); }
};

}  // namespace aurelith
