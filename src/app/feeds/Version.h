#pragma once

#include <string_view>
#include <vector>

#include "app/OptionalText.h"

namespace aurelith {

/// One row of the versions table: a release's build numbers, and whether older builds must update.
/// The texts' names are the table's column names.
class Version {
 public:
  /// Reads the texts. A build number that is no whole number counts as 0, and a `Required` that is
  /// neither "yes" nor "no" as "no"; either makes the result false.
  bool GenerateData();

  /// The Android build number decides, on every platform.
  bool UpdateRequired(int currentVersion) const {
    return _required && currentVersion < _androidVersion;
  }

  OptionalText iosVersion;
  OptionalText androidVersion;
  OptionalText desktopVersion;
  OptionalText Required;

 private:
  int _iosVersion = 0;
  int _androidVersion = 0;
  int _desktopVersion = 0;
  bool _required = false;
};

/// Appends the rows of a comma-separated table. Throws at a row with too few cells; those before
/// it stay.
void AppendVersions(std::string_view table, std::vector<Version>& versions);

}  // namespace aurelith
