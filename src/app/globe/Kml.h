#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "app/globe/XmlDocument.h"

namespace aurelith {

/// Turns KML into XML without namespaces: cuts out the root's start and end tags, which declare
/// them, and replaces every ":" by "_", in names and text alike.
std::string FilterKml(std::string_view kml);

/// The name under which the filtered copy of a KML file is kept.
std::string XmlFileName(std::string_view kmlFileName);

/// Writes the filtered text of one file to another. Returns false, having done nothing, when the
/// KML file is missing; throws when the XML file cannot be written.
bool ConvertKmlFile(const std::filesystem::path& kmlFile, const std::filesystem::path& xmlFile);

/// Parses `file`, or `packagedFile` in its absence. Throws when neither exists.
XmlDocument LoadXmlFile(const std::filesystem::path& file,
                        const std::filesystem::path& packagedFile = {});

/// Degrees.
struct KmlPoint {
  double latitude = 0;
  double longitude = 0;

  bool operator==(const KmlPoint&) const = default;
};

/// Takes each selected node's text for a path of "longitude,latitude,altitude" tuples with single
/// spaces between them, and calls `segment` for every two neighbours. Throws at the first path with
/// a tuple that cannot be read, after the segments of the paths before it.
void ForEachPathSegment(const XmlDocument& document, const std::string& xpath,
                        const std::function<void(KmlPoint from, KmlPoint to)>& segment);

}  // namespace aurelith
