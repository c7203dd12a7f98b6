#pragma once

#include <string>
#include <vector>

#include "app/pyramids/PyramidData.h"

namespace aurelith {

class XmlDocument;

/// Selects the placemarks of a filtered KML document, however deep in folders they lie.
inline constexpr const char* kPlacemarkXPath = "//Placemark";

/// The location feed's working copy in the data folder.
inline constexpr const char* kLocationsFile = "Tevix.kml";

enum class PlacemarkReading {
  Tagged,
  Traced,  ///< For developers: logs every description and reads no tags.
};

/// Appends one record for each node that `xpath` selects in a filtered KML document. A placemark
/// without a description has no group, and is skipped with a log line. Throws at the first one that
/// cannot be read; the records before it stay.
void ReadPlacemarks(const XmlDocument& document, const std::string& xpath,
                    std::vector<PyramidData>& records,
                    PlacemarkReading reading = PlacemarkReading::Tagged);

/// Replaces `records` by the built-in Master and the placemarks of the working copy, and leaves the
/// filtered text beside that file. Returns false when there is no working copy. That, and text that
/// is not XML (which throws), leave `records` as they were; a bad placemark throws as above.
bool LoadLocations(const std::string& xpath, std::vector<PyramidData>& records);

}  // namespace aurelith
