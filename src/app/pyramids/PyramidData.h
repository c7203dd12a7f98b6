#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace aurelith {

/// A location on which a pyramid stands.
struct PyramidData {
  enum class MetaTag { None, Server, Quenor };

  static constexpr int kMasterLevel = std::numeric_limits<int>::max();

  /// The built-in location that comes before those of the feed.
  static PyramidData Master();

  /// "server" and "quenor" in any case set the tag; any other text leaves it as it is.
  void SetMetaTagFromString(std::string_view text);

  /// The label, the latitude and the longitude, in the device's number format.
  std::string ToString() const;

  bool operator==(const PyramidData&) const = default;

  std::string label;
  float latitude = 0;   ///< Degrees north.
  float longitude = 0;  ///< Degrees east.
  int level = 0;        ///< The colour number: 1 to 5, or `kMasterLevel`.
  std::string group;
  MetaTag _metaTag = MetaTag::None;
};

}  // namespace aurelith
