#pragma once

#include "app/Engine.h"
#include "app/catalogue/RemoteFeedLoader.h"

namespace aurelith {

/// Keeps the feed of locations for the `Pyramids` on its own object.
class PyramidDataLoader : public Single<PyramidDataLoader, RemoteFeedLoader> {
 public:
  void UpdateData() { GetText(); }
  /// Downloads the feed, or reads and then refreshes the working copy.
  void GetText() { StartFeed(DefaultFeed()); }
  /// Replaces the pyramids by those of the working copy.
  void UpdatePyramids();

 private:
  Feed DefaultFeed() const override;
  void ParseFeed(const Feed& /*feed*/) override { UpdatePyramids(); }
};

}  // namespace aurelith
