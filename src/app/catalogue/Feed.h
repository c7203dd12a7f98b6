#pragma once

#include <string>
#include <vector>

namespace aurelith {

/// What tells one remote feed from another: its files, its pace and the lines it logs.
struct Feed {
  using Lines = std::vector<std::string>;

  /// What is logged around the write of a download into the working copy.
  struct SaveLines {
    Lines before;
    Lines after;
    bool quoteText = false;  ///< The whole text written follows on the last line.
  };

  enum class Probe { Blocking, NonBlocking };

  /// The object in the bucket. The download target in the data folder has the same name.
  std::string remoteObject;
  /// The file in the data folder that the parser reads.
  std::string workingCopy;

  /// Seconds from the parse of a later run to its refresh.
  float refreshDelay = 10;
  Probe probe = Probe::Blocking;

  Lines opening;          ///< At every start.
  Lines laterRunOpening;  ///< After those, when an earlier run has downloaded the feed.
  SaveLines firstSave;
  Lines firstParsed;  ///< After the first download has been parsed.
  SaveLines refreshSave;
  Lines closing;  ///< A second after the first download or the refresh was started.
};

}  // namespace aurelith
