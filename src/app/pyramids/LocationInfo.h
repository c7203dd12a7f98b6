#pragma once

#include <string>
#include <string_view>

namespace aurelith {

/// A city and where it lies, in degrees.
struct LocationInfo {
  /// From an object's members of the same names. One that is missing or of another type keeps its
  /// default. Throws when the text is no JSON object.
  static LocationInfo CreateFromJSON(std::string_view json);

  std::string city;
  int lat = 0;
  float lon = 0;
};

}  // namespace aurelith
