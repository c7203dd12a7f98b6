#pragma once

#include <filesystem>
#include <string>

#include "app/globe/GlobeLines.h"
#include "app/globe/XmlDocument.h"

namespace aurelith {

/// A set-up tool that draws the coordinate paths of a KML file in the data folder.
class UVGGrid : public Component {
 public:
  float earthRadius = 1;
  std::string kmlFileName;            ///< Begins with "/".
  Ref<Object> LineRendererReference;  ///< Carries the line that gives the paths their look.
  std::string NodeListTester = ".//coordinates";  ///< The XPath of the paths.

  static std::filesystem::path getPath(const std::string& fileName);

  /// Writes the XML copy that the other operations read. Does nothing without the KML file.
  void ConvertKMLToXMLDoc();

  /// From the data folder, else from the packaged files. Throws when it is in neither.
  void LoadXMLDoc();

  /// Replaces the lines. Throws at a path that cannot be read; those before it stay.
  void GenerateLinesFromXML();

  void GenerateLatLongLine(double radius, double startLatitude, double endLatitude,
                           double startLongitude, double endLongitude, int pointCount);
  void ClearLineRenderers() { GlobeLines::Clear(Owner()); }

 private:
  XmlDocument xmlDoc;
};

}  // namespace aurelith
