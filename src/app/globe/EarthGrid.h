#pragma once

#include <memory>

#include "app/globe/GlobeLines.h"

namespace aurelith {

/// Draws meridians and parallels when asked to. Angles are degrees, as `GlobeCoordinates` takes
/// them: latitudes from 0 to 180 run over the pole to the equator on the far side.
class EarthGrid : public Component {
 public:
  float earthRadius = 1;
  double startLatitude = 0;
  double maxLatitude = 180;
  double latitudeIncrement = 30;  ///< 0 draws no parallels.
  double startLongitude = 0;
  double maxLongitude = 180;
  double longitudeIncrement = 30;  ///< 0 draws no meridians.
  std::shared_ptr<Material> LineRendererMaterial;

  /// The lines have the renderer's default width and colour.
  void GenerateLines();

  /// Blends latitude and longitude evenly, so it is no great circle in general.
  LineRenderer& GenerateLatLongLine(double radius, double fromLatitude, double toLatitude,
                                    double fromLongitude, double toLongitude, int pointCount);

  void ClearLineRenderers() { GlobeLines::Clear(Owner()); }

  /// Clears the lines once this frame has been drawn.
  Routine CLatLongLineSetup();
};

}  // namespace aurelith
