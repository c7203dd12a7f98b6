/*
 * Creates the rows once and refills them each time the card is enabled.
 */
#include "app/feeds/NotificationRSS.h"

#include "app/feeds/MessageSmall.h"
#include "app/feeds/NotificationManager.h"

namespace aurelith {

void NotificationRSS::GenerateSmallMessage() {
  while (std::ssize(_smallMessages) < NotificationManager::kShownCount) {
    _smallMessages.emplace_back(_smallMessageBase.Instantiate<MessageSmall>(&*_feedRoot));
  }
}

void NotificationRSS::LoadMessages() {
  int index = NotificationManager::kShownCount;
  // The index is lowered before use, so three rows get the messages 2, 1 and 0 in turn.
  for (const auto& row : _smallMessages) row->Initialze(--index);
}

}  // namespace aurelith
