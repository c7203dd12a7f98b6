#pragma once

#include <string>
#include <vector>

#include "app/Engine.h"
#include "app/OrderedCallbackList.h"
#include "app/catalogue/RemoteFeedLoader.h"
#include "app/feeds/MessageSO.h"

namespace engine {
class Text;
}

namespace aurelith {

/// Keeps the messages feed, and the badge that counts the unread ones among the newest.
class NotificationManager : public Single<NotificationManager, RemoteFeedLoader> {
 public:
  static constexpr const char* DataText_Release = "Messages";
  static constexpr const char* DataText_Beta = "MessagesBeta";
  static constexpr const char* DataFormat = ".tsv";
  /// How many of the newest messages are shown and counted.
  static constexpr int kShownCount = 3;

  bool _useBetaMessages = false;
  /// Raised after each parse that reached the end of the table.
  OrderedCallbackList _messagesLoadedCallback;
  Ref<Object> _notificationCounter;  ///< The badge.
  Ref<Text> _notificationCount;

  void UpdateData() { LoadNotifications(); }
  void LoadNotifications() { StartFeed(DefaultFeed()); }

  // For developers.
  void DownloadMessagesData();
  void DownloadBetaMessagesData();

  /// Replaces the messages by those of the working copy `name`, if there is one. Throws at a row
  /// that cannot be read.
  void UpdateMessagesFromSavedData(const std::string& name);

  /// Counted from the newest, which is 0; null when there is none. Valid until the next parse.
  static const MessageSO* GetMessage(int i);

  void UpdateNotificationCounter();
  static void sUpdateNotificationCounter() { Instance().UpdateNotificationCounter(); }

 private:
  void OnCreate() override { _notificationCounter->Hide(); }

  Feed DefaultFeed() const override;
  void ParseFeed(const Feed& feed) override;

  std::vector<MessageSO> _messageData;  ///< From the oldest to the newest.
};

}  // namespace aurelith
