#pragma once

#include <filesystem>
#include <string>

#include "app/globe/GlobeLines.h"
#include "app/globe/XmlDocument.h"

namespace aurelith {

/// Base of the set-up tools that draw the coordinate paths of a KML file in the data folder.
class KmlLineBuilder : public Component {
 public:
  float earthRadius = 1;
  std::string kmlFileName;            ///< Begins with "/".
  std::string xmlFileName;            ///< Made from it by a conversion, and where it is left empty.
  Ref<Object> LineRendererReference;  ///< Carries the line that gives the paths their look.

  static std::filesystem::path getPath(const std::string& fileName);

  /// Writes the XML copy that the other operations read. Does nothing without the KML file.
  void ConvertKMLToXMLDoc();

  /// From the data folder, else from the packaged files. Throws when it is in neither.
  void LoadXMLDoc();

  /// Replaces the lines. Throws at a path that cannot be read; those before it stay.
  void GenerateLinesFromXML();

  virtual void GenerateLatLongLine(double radius, double startLatitude, double endLatitude,
                                   double startLongitude, double endLongitude, int pointCount);
  void ClearLineRenderers() { GlobeLines::Clear(Owner()); }

 protected:
  static constexpr const char* kEveryPath = ".//coordinates";

  /// The XPath of the paths.
  virtual const std::string& PathExpression() const = 0;

  XmlDocument xmlDoc;
};

}  // namespace aurelith
