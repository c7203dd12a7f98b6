#include "app/pyramids/PyramidDataLoader.h"

#include "app/pyramids/LocationFeed.h"
#include "app/pyramids/Pyramids.h"
#include "app/pyramids/SearchLocations.h"

namespace aurelith {

Feed PyramidDataLoader::DefaultFeed() const { return LocationFeed(); }

void PyramidDataLoader::UpdatePyramids() {
  auto& pyramids = Owner().Need<Pyramids>();
  // On a reload, neither a sound nor a row may outlast its pyramid.
  Pyramids::DeactivatePyramids();
  SearchLocations::ClearLocations();
  pyramids.ClearPyramids();
  pyramids.LoadPyramidsFromPersistantData();
}

}  // namespace aurelith
