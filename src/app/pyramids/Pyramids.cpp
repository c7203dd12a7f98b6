/*
 * Turns location data into pyramid objects, with one holder object per group, passes them to the
 * location list and keeps track of the active ones. A load reads the data, places the pyramids,
 * then sorts and lists them. Activation and removal feed one shared list, and when that runs empty
 * the scan button and the intention go too. Each new touch either moves the Master or goes to the
 * pyramid it hits, depending on a flag that a successful placement clears.
 */
#include "app/pyramids/Pyramids.h"

#include <algorithm>

#include "app/catalogue/IntentionManager.h"
#include "app/globe/CameraControl.h"
#include "app/globe/GlobeCoordinates.h"
#include "app/playback/StarSinging.h"
#include "app/pyramids/LocationReader.h"
#include "app/pyramids/Pyramid.h"
#include "app/pyramids/PyramidAudioPlayer.h"
#include "app/pyramids/SearchLocations.h"
#include "app/scanners/PyramidScanner.h"
#include "app/scanners/ScanLocationButton.h"
#include "app/shell/MasterUI.h"
#include "engine/core/Input.h"
#include "engine/core/Outside.h"
#include "engine/physics/Physics.h"
#include "platform/Culture.h"

namespace aurelith {

namespace {

constexpr const char* kMaster = "Master";
constexpr const char* kEarthTag = "Earth";
constexpr float kBackgroundVolume = 0.333f;
constexpr float kScanDistance = 88;
constexpr float kScanZoomTime = 1;

/// What lies under a pixel, when it has that tag and the interface is not in the way.
std::optional<RayHit> Touched(Vec2 pixel, std::string_view tag) {
  if (MasterUI::IsUIBeingUsed()) return std::nullopt;
  const auto hit = Physics::RaycastFromScreen(pixel);
  // The ray is not followed past its first hit, so whatever stands in front with another tag makes
  // this a miss.
  return hit && hit->object->Tag() == tag ? hit : std::nullopt;
}

int CompareGroups(const Pyramid& a, const Pyramid& b) {
  // Equal names are settled without asking the culture, which is the usual case inside a group.
  return a._group == b._group ? 0 : Outside::Culture().Compare(a._group, b._group);
}

}  // namespace

void Pyramids::OnStart() {
  // A set that was hidden while it loaded has its rows already.
  if (!_pyramids.empty() && !_listed) UpdatePyramidsInUI();
  EnablePyramidSounds();
}

// ---- Loading

void Pyramids::ClearPyramids() {
  for (Pyramid* pyramid : Owner().GetAllBelow<Pyramid>()) {
    // The routines of one that is closing would outlive it.
    pyramid->DeActivateInstant();
    pyramid->Owner().DestroyImmediately();
  }
  _pyramids.clear();
}

void Pyramids::LoadPyramidsFromPersistantData() {
  // When the read fails, the pyramids and rows that are already there stay as they were.
  if (!LoadLocations(PyramidXMLRoot, pyramidDatas)) return;
  PlacePyramids();
  UpdatePyramidsInUI();
}

// Everything is relative to the set, which may be growing into view, or be turned by an earlier
// load.
void Pyramids::PlacePyramids() {
  _pyramids.clear();
  for (const PyramidData& data : pyramidDatas) {
    auto& pyramid = pyramidPrototype.Instantiate<Pyramid>(&GroupHolder(data.group));
    pyramid.InitializeFromData(data);
    const Vec3 place =
        GlobeCoordinates::PositionFromLatLong(earthRadius, data.latitude, data.longitude);
    pyramid.Owner().SetLocalPosition(place);
    // The place is also the vector from the centre, so looking along it turns the pyramid's z axis
    // straight outwards.
    pyramid.Owner().SetLocalRotation(LookRotation(place));
    _pyramids.emplace_back(pyramid);
    // The label decides which pyramid a touch can move, and the last one that carries it wins. The
    // listing goes by the group instead.
    if (data.label == kMaster) _masterPyramid = pyramid;
  }
  // Set outright and not added to the present rotation, so a second load ends with the same half
  // turn.
  Owner().SetLocalRotation(Euler(180, 0, 0));
}

Object& Pyramids::GroupHolder(const std::string& group) {
  // Holders are found by name, so all locations of a group share one, and a later load finds it
  // again.
  Object* holder = _pyramidHolder->FindChild(group);
  return holder ? *holder : _pyramidHolder->AddChild(group);
}

void Pyramids::UpdatePyramidsInUI() {
  _listed = true;
  // Being stable, this keeps the order of the data within each group. Only the copy made below is
  // also sorted inside the groups.
  std::stable_sort(_pyramids.begin(), _pyramids.end(),
                   [](const auto& a, const auto& b) { return CompareGroups(*a, *b) < 0; });

  const auto isMaster = [](const Ref<Pyramid>& pyramid) { return pyramid->_group == kMaster; };
  std::vector<Ref<Pyramid>> rows = _pyramids;
  // Taken out before the sort and appended after it, so that the alphabet has no say in its place.
  // Groups Asia, Master and Peru give rows in the order Asia, Peru, Master.
  std::erase_if(rows, isMaster);
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    const int groups = CompareGroups(*a, *b);
    return (groups != 0 ? groups : a->CompareTo(*b)) < 0;
  });
  const auto master = std::find_if(_pyramids.begin(), _pyramids.end(), isMaster);
  if (master != _pyramids.end()) rows.push_back(*master);

  for (const auto& pyramid : rows) SearchLocations::AddLocation(*pyramid);
}

// ---- The active ones

void Pyramids::AddToActivePyramids(Pyramid& pyramid) {
  Pyramids& self = Instance();
  self._activePyramids.emplace_back(pyramid);
  // While the scanner is active the button is left alone. Otherwise it takes the name of the
  // pyramid activated last.
  if (!PyramidScanner::ScannerActive()) Instance()._scanPyramidButton->Show(pyramid.Owner().Name());
  self._lastActivatedPyramid = pyramid;
}

void Pyramids::RemoveFromActivePyramids(Pyramid& pyramid) {
  Pyramids& self = Instance();
  std::erase(self._activePyramids, Ref(pyramid));
  if (self._activePyramids.empty()) self.EndActivity();
}

void Pyramids::DeactivatePyramids() {
  Pyramids& self = Instance();
  // The member is emptied before the loop starts. A pyramid that removes itself from the active
  // ones while it shuts down then changes the empty member and not the vector being walked.
  for (const auto& pyramid : std::exchange(self._activePyramids, {})) {
    if (pyramid) pyramid->DeActivateInstant();
  }
  PyramidAudioPlayer::StopAllPlaying();
  self.EndActivity();
}

void Pyramids::EndActivity() {
  IntentionManager::HideAndClearIntention(IntentionManager::IntentionType::AQUA_PLASMA_PYRAMIDS);
  _scanPyramidButton->Hide();
}

void Pyramids::EnablePyramidSounds() { PyramidAudioPlayer::TweenVolume(kBackgroundVolume); }

void Pyramids::DisablePyramidSounds() { PyramidAudioPlayer::TweenVolume(0); }

// ---- Buttons and touches

void Pyramids::ActivatePyramids() {
  // Without an intention nothing starts yet. The method passes itself on as the callback and gets
  // past this test only once an intention is set.
  if (!IntentionManager::IsIntentionSet()) {
    IntentionManager::SetAnIntention(IntentionManager::IntentionType::AQUA_PLASMA_PYRAMIDS,
                                     Bind(*this, &Pyramids::ActivatePyramids));
    return;
  }
  for (const auto& pyramid : _pyramids) pyramid->ActivateIfInactive();
}

void Pyramids::ActivatePyramidScannerOnLastLocation() {
  // Nothing happens before the first activation. After that the pyramid may well be at rest again,
  // as it stays remembered.
  if (!_lastActivatedPyramid) return;
  _lastActivatedPyramid->GotoLocation();
  CameraControl::ZoomIn(kScanDistance, kScanZoomTime, 0);
  PyramidScanner::ActivateScannerAtLocation(_lastActivatedPyramid->Owner());
}

void Pyramids::PlaceMasterPyramid() {
  StarSinging::PlayRandomOpenButton();
  _placeMasterPyramid = true;
}

void Pyramids::OnUpdate() {
  const std::span<const Touch> touches = Input::Touches();
  // Only the first finger counts, and only in the frame it goes down, so holding or dragging does
  // not toggle again.
  if (touches.empty() || touches[0].phase != TouchPhase::Began) return;
  const Vec2 pixel = touches[0].position;
  if (_placeMasterPyramid) {
    PlaceMasterPyramidAt(pixel.x, pixel.y);
  } else {
    TestPyramidHit(pixel.x, pixel.y);
  }
}

void Pyramids::PlaceMasterPyramidAt(float x, float y) {
  const auto hit = Touched({x, y}, kEarthTag);
  // A miss leaves the request standing, and the next touch tries again.
  if (!hit || !_masterPyramid) return;
  // The direction is taken from the world's origin, which must therefore be the globe's centre.
  // Scaling it puts the pyramid at the exact radius, wherever the collider was hit: with a radius
  // of 100, a hit at (0, 0, 98) places it at (0, 0, 100), looking at (0, 0, 101).
  const Vec3 outward = Normalized(hit->point);
  _masterPyramid->Owner().SetPosition(outward * earthRadius);
  _masterPyramid->Owner().LookAt(outward * (earthRadius + 1));
  _placeMasterPyramid = false;
}

void Pyramids::TestPyramidHit(float x, float y) {
  if (const auto hit = Touched({x, y}, kPyramidTag)) hit->object->Need<Pyramid>().Activate(false);
}

// ---- For developers

void Pyramids::GeneratePyramids() {
  LoadXMLDoc();
  // Every entry gets a pyramid, so those of an earlier load have to go first.
  pyramidDatas.clear();
  ReadPlacemarks(xmlDoc, PyramidXMLRoot, pyramidDatas, PlacemarkReading::Traced);
  PlacePyramids();
}

void Pyramids::GenerateLatLongLine(double radius, double startLatitude, double endLatitude,
                                   double startLongitude, double endLongitude, int pointCount) {
  if (std::abs(startLatitude - endLatitude) > 180) endLatitude = -endLatitude;
  KmlLineBuilder::GenerateLatLongLine(radius, startLatitude, endLatitude, startLongitude,
                                      endLongitude, pointCount);
}

}  // namespace aurelith
