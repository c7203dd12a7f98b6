#pragma once

#include "app/widgets/Panel.h"

namespace aurelith {

/// Each of the three panels that list activations.
class ActivationManager : public Single<ActivationManager, FeaturePanel> {};

}  // namespace aurelith
