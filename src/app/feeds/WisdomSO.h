#pragma once

#include <string_view>
#include <vector>

#include "app/OptionalText.h"

namespace aurelith {

/// One row of the wisdom table. The names of the first six texts are its column names.
struct WisdomSO {
  /// There is nothing to derive from the texts.
  static bool GenerateData() { return true; }

  OptionalText WisdomKeeper;  ///< The name of the group that lists it.
  OptionalText Title;
  OptionalText ButtonText;
  OptionalText ButtonType;    ///< "URL" in any case gives the popup a button for `ButtonAction`.
  OptionalText ButtonAction;  ///< A web address, as downloaded and so not to be trusted.
  OptionalText Message;

  OptionalText Subtext;  ///< No column fills it.
};

/// Appends the rows of a tab-separated table. Throws at a row with too few cells; those before it
/// stay.
void AppendWisdoms(std::string_view table, std::vector<WisdomSO>& wisdoms);

/// The records of exactly that keeper, in order.
std::vector<WisdomSO> WisdomsOf(const std::vector<WisdomSO>& wisdoms, std::string_view keeper);

}  // namespace aurelith
