#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Field.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

/// The app speaks the engine's language without prefixes. This header brings in the words that
/// nearly every component needs.
namespace aurelith {
using namespace engine;
}  // namespace aurelith
