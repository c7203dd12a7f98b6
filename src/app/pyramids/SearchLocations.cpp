/*
 * Builds the location list from two templates, one for groups and one for rows. A group is made
 * when its name first turns up and is found through a map after that.
 */
#include "app/pyramids/SearchLocations.h"

#include "app/pyramids/GotoLocationButton.h"
#include "app/pyramids/Pyramid.h"
#include "app/widgets/GenericUIGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Rect.h"

namespace aurelith {

void SearchLocations::AddLocation(Pyramid& pyramid) {
  SearchLocations& self = Instance();
  GenericUIGroup& group = self.GroupNamed(pyramid._group);
  auto& row = self._searchButtonReference.Instantiate<GotoLocationButton>(&group._body->Owner());
  row.Owner().SetName(pyramid.Owner().Name());
  row.Setup(pyramid);
}

void SearchLocations::ClearLocations() {
  Instance()._contentPanel->Owner().DestroyChildren();
  // Cleared together with the panel's children, since the groups it refers to are among them.
  Instance()._groupStringToGroup.clear();
}

void SearchLocations::RefreshPanal() { _contentPanel->RebuildLayout(); }

GenericUIGroup& SearchLocations::GroupNamed(const std::string& name) {
  // A new name inserts an empty reference, which the branch below fills in place.
  Ref<GenericUIGroup>& group = _groupStringToGroup[name];
  if (!group) {
    group = _groupUIReference.Instantiate<GenericUIGroup>(&_contentPanel->Owner());
    group->Init(name);
    group->_expandCollapseButton->Need<Button>().onClick.Add(
        Bind(*this, &SearchLocations::RefreshPanal));
  }
  return *group;
}

}  // namespace aurelith
