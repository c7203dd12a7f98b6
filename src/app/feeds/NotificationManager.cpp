/*
 * Holds the parsed messages, hands them out from the newest and counts the unread ones for the
 * badge. A started feed comes back through `ParseFeed`, which rebuilds the list and then raises
 * the callback.
 */
#include "app/feeds/NotificationManager.h"

#include "app/feeds/ContentFeeds.h"
#include "engine/ui/Text.h"

namespace aurelith {

void NotificationManager::DownloadMessagesData() { StartFeed(MessagesFeed(DataText_Release)); }

void NotificationManager::DownloadBetaMessagesData() { StartFeed(MessagesFeed(DataText_Beta)); }

Feed NotificationManager::DefaultFeed() const {
  return MessagesFeed(_useBetaMessages ? DataText_Beta : DataText_Release);
}

void NotificationManager::UpdateMessagesFromSavedData(const std::string& name) {
  ParseFeed(MessagesFeed(name));
}

void NotificationManager::ParseFeed(const Feed& feed) {
  const auto table = ReadWorkingCopy(feed.workingCopy);
  if (!table) return;
  // Only done once the copy has been read, so a missing file leaves the old messages in place and
  // raises nothing.
  _messageData.clear();
  AppendMessages(*table, _messageData);
  _messagesLoadedCallback.Raise();
}

const MessageSO* NotificationManager::GetMessage(int i) {
  const std::vector<MessageSO>& messages = Instance()._messageData;
  // The list runs from old to new, so it is indexed from its end: of five messages, 0 gives the
  // last, 4 the first, and 5 null.
  return i >= 0 && i < std::ssize(messages) ? &messages.rbegin()[i] : nullptr;
}

void NotificationManager::UpdateNotificationCounter() {
  int unread = 0;
  for (int i = 0; i < kShownCount; ++i) {
    const MessageSO* message = GetMessage(i);
    if (!message) break;
    // Asks the stored settings rather than `_hasBeenRead`, so a mark set through a row's copy
    // counts at once.
    const bool read = message->IsRead();
    Log::Info("NOTIFICATION MANAGER UPDATE COUNTER {} {}", message->Title.Text(),
              read ? "True" : "False");
    if (!read) ++unread;
  }
  _notificationCounter->SetShown(unread > 0);
  if (unread > 0) _notificationCount->SetText(std::to_string(unread));
}

}  // namespace aurelith
