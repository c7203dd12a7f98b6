/*
 * Builds the descriptions that a `RemoteFeedLoader` works through: the remote object, the working
 * copy in the data folder, and the lines of text for each stage of a run. The working copy is the
 * given name plus the extension that the feed's manager declares, so release and beta names share
 * a remote object but not a file. Building a feed downloads and saves nothing; that begins when a
 * manager hands the result to `StartFeed`.
 */
#include "app/feeds/ContentFeeds.h"

#include "app/Engine.h"
#include "app/feeds/NotificationManager.h"
#include "app/feeds/VersionManager.h"
#include "app/feeds/WisdomKeepersDatabase.h"
#include "engine/core/Outside.h"
#include "platform/Culture.h"
#include "platform/Device.h"

namespace aurelith {
namespace {

/// What the app is called towards the storage bucket.
constexpr const char* kStorageClientName = "Aurelith";

// Used for the text lines only. `workingCopy` itself stays a bare file name, because
// `ReadWorkingCopy` looks it up in the data folder.
std::string FullPath(const std::string& fileName) {
  return (Outside::DataFolder() / fileName).string();
}

}  // namespace

Feed MessagesFeed(const std::string& name) {
  const auto workingCopy = name + NotificationManager::DataFormat;
  // The weekday is worked out when the feed is built and in the device's zone, so it can differ
  // from the day in UTC.
  const auto today = Outside::Culture().ToLocal(Outside::Device().UtcNow());
  const std::string saving = "Inside Save Messages";
  const std::string writing = "Brfore write Messages";
  return {
      .remoteObject = "MessagesNew.tsv",
      .workingCopy = workingCopy,
      .opening = {Outside::DataFolder().string()},
      .laterRunOpening = {std::string(today.DayOfWeekName())},
      .firstSave = {.before = {saving, saving + FullPath(workingCopy), writing}},
      .firstParsed = {"File downloaded.", "Download Completed , invalid URL Noti Mes"},
      .refreshSave = {.before = {saving + FullPath(workingCopy), writing}},
  };
}

Feed VersionsFeed(const std::string& name) {
  const auto workingCopy = name + VersionManager::DataFormat;
  // Shared by the first save and the refresh, which differ only in what follows the write.
  const Feed::Lines beforeWrite{"Inside Save Versons",
                                "Inside Save versions" + FullPath(workingCopy),
                                "Brfore write Messages V"};
  return {
      .remoteObject = "VersionsNew.csv",
      .workingCopy = workingCopy,
      .opening = {kStorageClientName},
      .firstSave = {beforeWrite, {"Download Successful, Updating Messages " + name}},
      .firstParsed = {"File downloaded.", "Download Completed , invalid URL Versions"},
      .refreshSave = {.before = beforeWrite,
                      .after = {"Download Completed , NEW MESSAGES VERSION"},
                      .quoteText = true},
      .closing = {"attempting to download and update version data"},
  };
}

// Unlike the other two feeds, this one chooses its probe; they leave `probe` at the default of
// `Feed`.
Feed WisdomFeed(const std::string& name) {
  return {
      .remoteObject = "WisdomNew.tsv",
      .workingCopy = name + WisdomKeepersDatabase::DataFormat,
      .probe = Feed::Probe::NonBlocking,
      .opening = {"Hello"},
      .firstSave = {{"Brfore write Wisdoms"}, {"Download Completed , invalid URL Acti"}},
      .firstParsed = {"Download Successful, Updating Wisdoms " + name, "File downloaded."},
      .refreshSave = {{"Brfore write Wisdom"}, {"Download Completed , NEW FILE Wisdoms"}},
      .closing = {"attempting to download and update Wisdom Keeper data"},
  };
}

}  // namespace aurelith
