#pragma once

#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/core/Service.h"

namespace engine {

class InputField;

/// Knows which input field takes the keys, and hands them to it.
class Focus : public Service<Focus> {
 public:
  InputField* Holder() const { return _holder.Get(); }
  bool IsShiftHeld() const { return _shift; }

  /// At once; null takes it away.
  void Give(InputField* field);
  /// At the next `Update`, to the first of those that asked and can be seen.
  void Request(InputField& field);

  void Update();

 private:
  void GrantRequest();
  void Handle(const platform::KeyEvent& event);
  void GiveToNeighbour(bool backwards);

  Ref<InputField> _holder;
  std::vector<Ref<InputField>> _requests;
  bool _shift = false;
  bool _leftControl = false;
  bool _rightControl = false;
};

}  // namespace engine
