#pragma once

#include <string>
#include <vector>

#include "app/globe/KmlLineBuilder.h"
#include "app/pyramids/PyramidData.h"

namespace aurelith {

class Pyramid;
class ScanLocationButton;

/// The set of all pyramids on the globe. It places them, knows which are active, and turns touches
/// on the globe into toggles. Its object stands at the globe's centre.
class Pyramids : public Single<Pyramids, KmlLineBuilder> {
 public:
  static constexpr const char* kPyramidTag = "LookAtTarget";

  std::string PyramidXMLRoot = kEveryPath;  ///< The XPath of the placemarks.
  Template pyramidPrototype;                ///< Its root carries a `Pyramid` and a tagged collider.
  std::vector<Ref<Pyramid>> _pyramids;      ///< In the order of their groups, once they are listed.
  Ref<Object> _pyramidHolder;               ///< A child at the centre; gets one child per group.
  Ref<ScanLocationButton> _scanPyramidButton;
  Ref<Pyramid> _lastActivatedPyramid;  ///< Stays when that pyramid is switched off.

  // ---- Loading

  void ClearPyramids();
  /// Reads the working copy, places a pyramid for each location and lists them.
  void LoadPyramidsFromPersistantData();
  /// Adds a row for every pyramid: by group and name, with the Master last.
  void UpdatePyramidsInUI();

  // ---- The active ones

  static void AddToActivePyramids(Pyramid& pyramid);
  static void RemoveFromActivePyramids(Pyramid& pyramid);
  static std::size_t ActiveCount() { return Instance()._activePyramids.size(); }
  /// At once. A pyramid that is already closing goes on to its end.
  static void DeactivatePyramids();
  static void EnablePyramidSounds();
  static void DisablePyramidSounds();

  // ---- Buttons and touches. Positions are screen pixels.

  /// Starts every resting pyramid, asking for an intention until there is one.
  void ActivatePyramids();
  void ActivatePyramidScannerOnLastLocation();
  /// The next touch on the globe moves the Master pyramid there, and none toggles until then.
  void PlaceMasterPyramid();
  bool IsPlacingMaster() const { return _placeMasterPyramid && _masterPyramid; }
  void PlaceMasterPyramidAt(float x, float y);
  void TestPyramidHit(float x, float y);

  // ---- For developers

  static std::filesystem::path getPersistentPath(const std::string& name) { return getPath(name); }
  /// Places the placemarks of the converted KML file, without a Master and without rows.
  void GeneratePyramids();
  void GenerateLatLongLine(double radius, double startLatitude, double endLatitude,
                           double startLongitude, double endLongitude, int pointCount) override;

 private:
  void OnStart() override;
  void OnUpdate() override;
  const std::string& PathExpression() const override { return PyramidXMLRoot; }

  void PlacePyramids();
  Object& GroupHolder(const std::string& group);
  void EndActivity();

  std::vector<PyramidData> pyramidDatas;
  std::vector<Ref<Pyramid>> _activePyramids;
  Ref<Pyramid> _masterPyramid;
  bool _placeMasterPyramid = false;
  bool _listed = false;
};

}  // namespace aurelith
