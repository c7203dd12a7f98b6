/*
 * Parses the versions feed into a history and decides from it whether this build may go on.
 * `ParseFeed` adds the rows and raises the callback; `VersionsLoaded` judges whatever rows are
 * there when it is called.
 */
#include "app/feeds/VersionManager.h"

#include <algorithm>

#include "app/feeds/ContentFeeds.h"
#include "app/feeds/NotificationManager.h"
#include "app/shell/PopupManager.h"
#include "engine/ui/Text.h"

namespace aurelith {

void VersionManager::DownloadBetaMessagesData() { StartFeed(VersionsFeed(VersionText_Beta)); }

Feed VersionManager::DefaultFeed() const { return VersionsFeed(VersionText_Release); }

// A later run of this feed thus refreshes the messages file too. That only downloads, so the
// messages in memory stay as they are.
void VersionManager::OnRefresh() { NotificationManager::Instance().DownloadNewFile(); }

void VersionManager::UpdateVersionFromSavedData(const std::string& name) {
  ParseFeed(VersionsFeed(name));
}

void VersionManager::ParseFeed(const Feed& feed) {
  const auto table = ReadWorkingCopy(feed.workingCopy);
  if (!table) return;
  // Nothing is cleared first, so rows of earlier parses, including those of another working copy,
  // still count.
  AppendVersions(*table, _versionHistory);
  _versionsLoadedCallback.Raise();
}

void VersionManager::VersionsLoaded() {
  // Set before the check, which reads it.
  _currentVersion = _currentAndroidVersion;
  versionText->SetText(std::to_string(_currentVersion));

  const auto outdatesThis = [this](const Version& row) {
    return row.UpdateRequired(_currentVersion);
  };
  // One row is enough: build 41 is stopped by a required 42, even if a later row 43 is not
  // required. An empty history stops nothing.
  if (std::ranges::none_of(_versionHistory, outdatesThis)) {
    Log::Info("Update is not required");
    return;
  }
  Log::Info("Update is Required");
  PopupManager::ShowPopupNoClose(
      "Update Required",
      "Please update to the latest version of the Technology now.  This update contains critical "
      "fixes and is required to continue using this app.");
}

}  // namespace aurelith
