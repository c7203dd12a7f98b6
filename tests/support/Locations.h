#pragma once

#include <string>
#include <vector>

#include "app/pyramids/PyramidData.h"

namespace test {

/// A location feed that holds these places.
std::string LocationsKml(const std::vector<aurelith::PyramidData>& places);

/// Places spread evenly over the globe, in ten groups and all five colours.
std::vector<aurelith::PyramidData> SpreadLocations(int count);

}  // namespace test
