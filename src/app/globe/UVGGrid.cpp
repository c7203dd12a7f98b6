/*
 * Draws a KML file's paths on the globe as arcs. One step converts the KML into an XML file; a
 * separate one loads that XML, walks the segments of the selected paths and adds a line object for
 * each. The conversion has to have supplied the XML before lines can be drawn from it.
 */
#include "app/globe/UVGGrid.h"

#include "app/globe/Kml.h"
#include "engine/core/Outside.h"

namespace aurelith {

std::filesystem::path UVGGrid::getPath(const std::string& fileName) {
  // The two parts are joined as plain strings, so no separator is put between them.
  return Outside::DataFolder().string() + fileName;
}

void UVGGrid::ConvertKMLToXMLDoc() {
  ConvertKmlFile(getPath(kmlFileName), getPath(XmlFileName(kmlFileName)));
}

void UVGGrid::LoadXMLDoc() {
  const std::string xmlFileName = XmlFileName(kmlFileName);
  xmlDoc = LoadXmlFile(getPath(xmlFileName), Outside::AssetsFolder().string() + xmlFileName);
}

void UVGGrid::GenerateLinesFromXML() {
  // Earlier lines are cleared first, so a second run does not draw over them.
  ClearLineRenderers();
  LoadXMLDoc();
  ForEachPathSegment(xmlDoc, NodeListTester, [this](KmlPoint from, KmlPoint to) {
    GenerateLatLongLine(earthRadius, from.latitude, to.latitude, from.longitude, to.longitude,
                        GlobeLines::kArcPoints);
  });
}

void UVGGrid::GenerateLatLongLine(double radius, double startLatitude, double endLatitude,
                                  double startLongitude, double endLongitude, int pointCount) {
  GlobeLines::AddLike(LineRendererReference->Need<LineRenderer>(), Owner(),
                      GlobeLines::Arc(radius, startLatitude, endLatitude, startLongitude,
                                      endLongitude, pointCount));
}

}  // namespace aurelith
