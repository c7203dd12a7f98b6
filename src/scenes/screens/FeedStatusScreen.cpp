/*
 * Fills two places in the side bar: a version line in the settings footer, and rows that reload
 * the feeds by hand. The version line also prepares the version manager with the build number and
 * the callback for loaded versions, so build it before that table is downloaded. Each feed row
 * binds its downloads to the singleton that owns the feed.
 */
#include "app/catalogue/ActivationDataLoader.h"
#include "app/feeds/NotificationManager.h"
#include "app/feeds/VersionManager.h"
#include "app/feeds/WisdomKeepersDatabase.h"
#include "app/pyramids/PyramidDataLoader.h"
#include "scenes/screens/Screens.h"

namespace aurelith {
namespace {

/// What the versions table is held against.
constexpr int kBuildNumber = 1;

}  // namespace

void BuildVersionLine(Rect& settingsFooter) {
  VersionManager& versions = VersionManager::Instance();
  // One number serves all three platforms, so raising kBuildNumber raises them together.
  versions._currentAndroidVersion = kBuildNumber;
  versions._currentIOSVersion = kBuildNumber;
  versions._currentDesktopVersion = kBuildNumber;
  versions._versionsLoadedCallback.Add(Bind(versions, &VersionManager::VersionsLoaded));

  Rect& line = Row(settingsFooter, "Version", {.spacing = 5});
  Label(line, "Aurelith build", Theme::kSmall, Theme::kDimText);
  versions.versionText = Label(line, std::to_string(kBuildNumber), Theme::kSmall, Theme::kDimText);
}

void BuildFeedReloads(const Sidebar& sidebar) {
  // The parameters are auto because a member pointer's type depends on its loader's class.
  const auto addRow = [&](const std::string& feed, auto& loader, auto release, auto beta) {
    sidebar.AddFeedRow(feed, Bind(loader, release), Bind(loader, beta));
  };
  ActivationDataLoader& catalogue = ActivationDataLoader::Instance();
  addRow("Activations", catalogue, &ActivationDataLoader::DownloadUpdateData1,
         &ActivationDataLoader::DownloadUpdateBetaData1);
  addRow("Activations now", catalogue, &ActivationDataLoader::DownloadUpdateData,
         &ActivationDataLoader::DownloadUpdateBetaData);
  // Has a single download and no beta counterpart, so it cannot go through addRow.
  sidebar.AddFeedRow("Locations",
                     Bind(PyramidDataLoader::Instance(), &PyramidDataLoader::UpdateData));
  addRow("Messages", NotificationManager::Instance(), &NotificationManager::DownloadMessagesData,
         &NotificationManager::DownloadBetaMessagesData);
  addRow("Versions", VersionManager::Instance(), &VersionManager::DownloadVersionData,
         &VersionManager::DownloadBetaMessagesData);
  addRow("Wisdom", WisdomKeepersDatabase::Instance(), &WisdomKeepersDatabase::DownloadMessagesData,
         &WisdomKeepersDatabase::DownloadBetaMessagesData);
}

}  // namespace aurelith
