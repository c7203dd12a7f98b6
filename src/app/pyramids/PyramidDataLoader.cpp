#include "app/pyramids/PyramidDataLoader.h"

#include "app/pyramids/LocationFeed.h"
#include "app/pyramids/Pyramids.h"

namespace aurelith {

Feed PyramidDataLoader::DefaultFeed() const { return LocationFeed(); }

void PyramidDataLoader::UpdatePyramids() {
  auto& pyramids = Owner().Need<Pyramids>();
  pyramids.ClearPyramids();
  pyramids.LoadPyramidsFromPersistantData();
}

}  // namespace aurelith
