/*
 * Makes up places for tests and writes places as KML text.
 */
#include "support/Locations.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Math.h"

namespace test {

std::string LocationsKml(const std::vector<aurelith::PyramidData>& places) {
  std::string kml = "<kml>\n<Document>\n";
  for (const auto& place : places) {
    // KML puts longitude before latitude. Group and level share the description, with a comma
    // between them.
    kml += fmt::format(
        "<Placemark><name>{}</name><description>{},{}</description>"
        "<Point><coordinates>{},{},0</coordinates></Point></Placemark>\n",
        place.label, place.group, place.level, place.longitude, place.latitude);
  }
  return kml + "</Document>\n</kml>\n";
}

std::vector<aurelith::PyramidData> SpreadLocations(int count) {
  constexpr float kGoldenAngle = 137.508f;
  std::vector<aurelith::PyramidData> places;
  for (int i = 0; i < count; ++i) {
    const auto step = static_cast<float>(i);
    // Equal steps in height cut a sphere into bands of equal area: a count of 4 gives -0.75,
    // -0.25, 0.25 and 0.75, so no place falls on a pole.
    const float height = (2 * step + 1) / static_cast<float>(count) - 1;
    // Longitude ends up from -180 to just under 180. Places in one group share a level: those of
    // "Group 3" have level 4.
    places.push_back({.label = fmt::format("Place {}", i),
                      .latitude = glm::degrees(std::asin(height)),
                      .longitude = std::fmod(step * kGoldenAngle, 360.0f) - 180,
                      .level = 1 + i % 5,
                      .group = fmt::format("Group {}", i % 10)});
  }
  return places;
}

}  // namespace test
