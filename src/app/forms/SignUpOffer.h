#pragma once

#include "app/Engine.h"
#include "app/shell/PlayerData.h"

namespace aurelith {

/// Hides the button of the general sign-up form from a user who is no longer offered that form.
class SignUpOffer : public Component {
  void OnStart() override { Owner().SetShown(!PlayerData::_submittedInfo); }
};

}  // namespace aurelith
