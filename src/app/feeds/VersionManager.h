#pragma once

#include <string>
#include <vector>

#include "app/Engine.h"
#include "app/OrderedCallbackList.h"
#include "app/catalogue/RemoteFeedLoader.h"
#include "app/feeds/Version.h"

namespace engine {
class Text;
}

namespace aurelith {

/// Keeps the versions feed, and stops a build that is too old to go on.
class VersionManager : public Single<VersionManager, RemoteFeedLoader> {
 public:
  static constexpr const char* VersionText_Release = "Versions";
  static constexpr const char* VersionText_Beta = "VersionsBeta";
  static constexpr const char* DataFormat = ".csv";

  // This build's numbers. The Android one is shown and compared, on every platform.
  int _currentDesktopVersion = 0;
  int _currentIOSVersion = 0;
  int _currentAndroidVersion = 0;
  Ref<Text> versionText;
  /// Raised after each parse that reached the end of the table.
  OrderedCallbackList _versionsLoadedCallback;

  void UpdateData() { DownloadVersionData(); }
  void DownloadVersionData() { StartFeed(DefaultFeed()); }
  /// For developers.
  void DownloadBetaMessagesData();

  void DOwnloadNewFile() { DownloadNewFile(); }

  /// Adds the rows of the working copy `name`, if there is one. Throws at a row that cannot be
  /// read.
  void UpdateVersionFromSavedData(const std::string& name);

  /// Shows this build's number, and a notice that cannot be closed when a later one is required.
  void VersionsLoaded();

  /// 0 until `VersionsLoaded` has run.
  static int GetCurrentVersion() { return Instance()._currentVersion; }

 private:
  Feed DefaultFeed() const override;
  void ParseFeed(const Feed& feed) override;
  void OnRefresh() override;

  std::vector<Version> _versionHistory;
  int _currentVersion = 0;
};

}  // namespace aurelith
