/*
 * Draws the paths of a KML file as arcs below the owner, in two steps that can run apart.
 * Conversion writes the filtered copy to the data folder; generation loads that copy, or the
 * packaged one, and makes one line for each two neighbouring points.
 */
#include "app/globe/KmlLineBuilder.h"

#include "app/globe/Kml.h"
#include "engine/core/Outside.h"

namespace aurelith {

std::filesystem::path KmlLineBuilder::getPath(const std::string& fileName) {
  // Joined as text because the names begin with "/": the path operator would take such a name as
  // rooted and drop the folder.
  return Outside::DataFolder().string() + fileName;
}

void KmlLineBuilder::ConvertKMLToXMLDoc() {
  xmlFileName = XmlFileName(kmlFileName);
  ConvertKmlFile(getPath(kmlFileName), getPath(xmlFileName));
}

void KmlLineBuilder::LoadXMLDoc() {
  if (xmlFileName.empty()) xmlFileName = XmlFileName(kmlFileName);
  xmlDoc = LoadXmlFile(getPath(xmlFileName), Outside::AssetsFolder().string() + xmlFileName);
}

void KmlLineBuilder::GenerateLinesFromXML() {
  // Cleared before loading, so a failed load leaves no old lines.
  ClearLineRenderers();
  LoadXMLDoc();
  ForEachPathSegment(xmlDoc, PathExpression(), [this](KmlPoint from, KmlPoint to) {
    GenerateLatLongLine(earthRadius, from.latitude, to.latitude, from.longitude, to.longitude,
                        GlobeLines::kArcPoints);
  });
}

void KmlLineBuilder::GenerateLatLongLine(double radius, double startLatitude, double endLatitude,
                                         double startLongitude, double endLongitude,
                                         int pointCount) {
  GlobeLines::AddLike(LineRendererReference->Need<LineRenderer>(), Owner(),
                      GlobeLines::Arc(radius, startLatitude, endLatitude, startLongitude,
                                      endLongitude, pointCount));
}

}  // namespace aurelith
