#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/catalogue/ActivationData.h"

namespace aurelith {

/// The shape of the activation menu: top groups, each with its own records and one level of
/// sub-groups. No group is empty, and every record stands in exactly one.
struct ActivationMenuTree {
  struct Group {
    std::string name;
    ActivationList activations;  ///< Listed before the sub-groups.
    std::vector<Group> subGroups;
  };

  std::vector<Group> topGroups;
  std::vector<std::string> subGroupNames;  ///< The order of the sub-groups, used or not.
};

/// Groups with well-known names come in a fixed order, the others after them in the order in which
/// the records first use them. Within a group the records keep their order.
ActivationMenuTree BuildMenuTree(const ActivationList& activations);

/// The number of a top group, which picks an activation's sky: 1 to 5 for the five colours, the
/// largest integer for "Master", and 2 for any other name.
int GetIntFromString(std::string_view level);

}  // namespace aurelith
