#pragma once

#include "app/catalogue/RemoteFeedLoader.h"

namespace aurelith {

/// Keeps the feed of locations for the `Pyramids` on its own object.
class PyramidDataLoader : public engine::Single<PyramidDataLoader, RemoteFeedLoader> {
 public:
  void UpdateData() { StartFeed(DefaultFeed()); }
  /// Replaces the pyramids by those of the working copy.
  void UpdatePyramids();

 private:
  Feed DefaultFeed() const override;
  void ParseFeed(const Feed& /*feed*/) override { UpdatePyramids(); }
};

}  // namespace aurelith
