/*
 * Brings the app into the states that benchmarks measure: scenes playing from a playlist, a globe
 * with active pyramids, or an unfolded location list. The steps build on each other, as places
 * must be stored and loaded before pyramids can be activated or listed.
 */
#include "common/Situations.h"

#include <set>

#include "app/catalogue/ActivationDataLoader.h"
#include "app/globe/CameraControl.h"
#include "app/playlists/Playlist.h"
#include "app/pyramids/LocationReader.h"
#include "app/pyramids/Pyramid.h"
#include "app/pyramids/PyramidDataLoader.h"
#include "app/pyramids/Pyramids.h"
#include "app/shell/MainLogic.h"
#include "platform/Files.h"
#include "support/Locations.h"

namespace bench {

using namespace aurelith;

ActivationList OneRecordPerScene() {
  ActivationList records;
  std::set<std::string> scenes;
  for (const ActivationPtr& record : ActivationDataLoader::Records().Listed()) {
    // The insertion succeeds only for a scene not met before, so later records of the same scene
    // are passed over.
    if (scenes.insert(record->Scene.Text()).second) records.push_back(record);
  }
  // Fails early, since benchmarks use kSceneCount as the range of their arguments.
  if (records.size() != kSceneCount) throw std::logic_error("kSceneCount is out of date");
  return records;
}

void PlayAsPlaylist(const ActivationList& records, float secondsEach) {
  const auto playlist = std::make_shared<Playlist>("Benchmark");
  for (const ActivationPtr& record : records) playlist->AddActivation(record, secondsEach);
  MainLogic::PlayPlaylist(playlist);
}

void StoreLocations(test::Rig& rig, int count) {
  platform::WriteFileAtomically(rig.DataFolder() / kLocationsFile,
                                test::LocationsKml(test::SpreadLocations(count)));
}

void ActivatePyramids(test::Rig& rig, int count) {
  // The file must be written before UpdatePyramids reads it.
  StoreLocations(rig, count);
  CameraControl::ZoomIn(kNearEarth, 0.1f, 0);
  rig.Settle();
  PyramidDataLoader::Instance().UpdatePyramids();
  for (const auto& pyramid : Pyramids::Instance()._pyramids) pyramid->ActivateGo();
  // Lets time pass after the activation, so that measuring does not begin in its first frame.
  rig.Run(3, 0.05f);
}

void OpenLocationList(test::Rig& rig) {
  rig.OpenMenu("Locations");
  rig.Tap("Group 0");
  rig.Run(3, 0.1f);
}

}  // namespace bench
