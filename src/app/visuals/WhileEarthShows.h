#pragma once

#include "app/Engine.h"
#include "app/shell/MainLogic.h"

namespace aurelith {

/// Keeps a copy of a template below its object for as long as the globe can be seen. Each time the
/// globe comes back the copy is new, so whatever entrance it makes starts from the beginning.
class WhileEarthShows : public Component {
 public:
  Template content;

 private:
  void OnLateUpdate() override {
    const bool wanted = MainLogic::IsEarthActive();
    if (wanted && !_copy) _copy = content.Instantiate(&Owner());
    if (!wanted && _copy) _copy->Destroy();
  }

  Ref<Object> _copy;
};

}  // namespace aurelith
