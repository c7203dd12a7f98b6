#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

using Polyline = std::vector<Vec2>;

/// The strokes of path data as `IconShape` describes it, with curves cut into short straight
/// pieces. It is read up to its first mistake.
std::vector<Polyline> FlattenPath(std::string_view data);

}  // namespace engine
