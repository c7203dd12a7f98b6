/*
 * Reads the versions table into records and converts their texts to the numbers and the flag that
 * `UpdateRequired` compares. Until `GenerateData` has run, a record requires no update.
 */
#include "app/feeds/Version.h"

#include "app/Engine.h"
#include "app/catalogue/HeaderTableReader.h"
#include "engine/core/Outside.h"
#include "platform/Culture.h"
#include "platform/Text.h"

namespace aurelith {
namespace {

constexpr TableColumn<Version> kColumns[] = {
    {"iosVersion", &Version::iosVersion},
    {"androidVersion", &Version::androidVersion},
    {"desktopVersion", &Version::desktopVersion},
    {"Required", &Version::Required},
};

}  // namespace

bool Version::GenerateData() {
  const auto& culture = Outside::Culture();
  const auto ios = culture.ParseInt(iosVersion);
  const auto android = culture.ParseInt(androidVersion);
  const auto desktop = culture.ParseInt(desktopVersion);
  // The fields are set even when the result is false. An unreadable Android number becomes 0, so
  // its row asks no build numbered 0 or higher to update.
  _iosVersion = ios.value_or(0);
  _androidVersion = android.value_or(0);
  _desktopVersion = desktop.value_or(0);
  _required = platform::EqualsIgnoringCase(Required, "yes");
  return ios && android && desktop && (_required || platform::EqualsIgnoringCase(Required, "no"));
}

void AppendVersions(std::string_view table, std::vector<Version>& versions) {
  // Rows keep the table's order, and the first line is the header that names the columns.
  HeaderTableReader(table, {.delimiter = ','}).Append(kColumns, versions);
}

}  // namespace aurelith
