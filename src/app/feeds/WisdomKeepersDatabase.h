#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/Engine.h"
#include "app/OrderedCallbackList.h"
#include "app/catalogue/RemoteFeedLoader.h"
#include "app/feeds/WisdomSO.h"

namespace aurelith {

/// Keeps the feed of wisdom texts.
class WisdomKeepersDatabase : public Single<WisdomKeepersDatabase, RemoteFeedLoader> {
 public:
  static constexpr const char* DataText_Release = "Wisdom";
  static constexpr const char* DataText_Beta = "WisdomBeta";
  static constexpr const char* DataFormat = ".tsv";

  bool _useBetaMessages = false;
  /// Raised after each parse that reached the end of the table.
  OrderedCallbackList _messagesLoadedCallback;

  void LoadMessages() { StartFeed(DefaultFeed()); }

  // For developers.
  void DownloadMessagesData();
  void DownloadBetaMessagesData();

  /// Replaces the records by those of the working copy `name`, if there is one. Throws at a row
  /// that cannot be read.
  void UpdateMessagesFromSavedData(const std::string& name);

  /// The records of exactly that keeper, in the table's order.
  static std::vector<WisdomSO> GetWisdoms(std::string_view keeper) {
    return WisdomsOf(Instance()._wisdomData, keeper);
  }

 private:
  Feed DefaultFeed() const override;
  void ParseFeed(const Feed& feed) override;

  std::vector<WisdomSO> _wisdomData;
};

}  // namespace aurelith
