#pragma once

#include <map>
#include <string>

#include "app/Engine.h"

namespace engine {
class Rect;
}

namespace aurelith {

class GenericUIGroup;
class Pyramid;

/// The list of locations: a folding group for each group name, and a row for each pyramid.
class SearchLocations : public Single<SearchLocations> {
 public:
  Ref<Rect> _contentPanel;
  Template _searchButtonReference;  ///< Carries a `GotoLocationButton`.
  Template _groupUIReference;       ///< Carries a `GenericUIGroup`.

  /// Groups and rows stand in the order in which they arrive.
  static void AddLocation(Pyramid& pyramid);
  static void ClearLocations();
  void RefreshPanal();

 private:
  GenericUIGroup& GroupNamed(const std::string& name);

  std::map<std::string, Ref<GenericUIGroup>> _groupStringToGroup;
};

}  // namespace aurelith
