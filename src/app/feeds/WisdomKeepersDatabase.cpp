/*
 * Starts the release or beta feed and, when a feed is parsed, rebuilds the records from its
 * working copy and tells the listeners.
 */
#include "app/feeds/WisdomKeepersDatabase.h"

#include "app/feeds/ContentFeeds.h"

namespace aurelith {

void WisdomKeepersDatabase::DownloadMessagesData() { StartFeed(WisdomFeed(DataText_Release)); }

void WisdomKeepersDatabase::DownloadBetaMessagesData() { StartFeed(WisdomFeed(DataText_Beta)); }

Feed WisdomKeepersDatabase::DefaultFeed() const {
  return WisdomFeed(_useBetaMessages ? DataText_Beta : DataText_Release);
}

void WisdomKeepersDatabase::UpdateMessagesFromSavedData(const std::string& name) {
  ParseFeed(WisdomFeed(name));
}

// Without a working copy the old records stay and nothing is raised. A row that throws leaves
// those before it in place, but skips the callback.
void WisdomKeepersDatabase::ParseFeed(const Feed& feed) {
  const auto table = ReadWorkingCopy(feed.workingCopy);
  if (!table) return;
  _wisdomData.clear();
  AppendWisdoms(*table, _wisdomData);
  _messagesLoadedCallback.Raise();
}

}  // namespace aurelith
