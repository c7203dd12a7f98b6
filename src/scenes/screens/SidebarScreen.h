#pragma once

#include "scenes/Layers.h"
#include "scenes/kit/Widgets.h"

namespace aurelith {

class SidebarManager;

/// The sections of the side bar, for other screens to add their rows to.
struct Sidebar {
  SidebarManager& manager;
  Rect& explore;    ///< Further things to look at.
  Rect& community;  ///< Ways to get in touch.
  Rect& developer;  ///< Folded away until it is asked for.

  /// A row that closes the side bar and then runs `action`.
  Button& AddRow(Rect& section, const IconShape& icon, const std::string& label,
                 Action action) const;
  /// A developers' row with a small button for each way to start a feed again.
  void AddFeedRow(const std::string& feed, Action reload, Action loadBeta = {}) const;
};

Sidebar BuildSidebar(const Layers& layers);

}  // namespace aurelith
