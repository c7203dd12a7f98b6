#pragma once

#include <vector>

#include "app/Engine.h"

namespace aurelith {

class MessageSmall;

/// The rows that show the newest messages, the very newest last.
class NotificationRSS : public Single<NotificationRSS> {
 public:
  Template _smallMessageBase;  ///< Carries a `MessageSmall`.
  Ref<Object> _feedRoot;

  /// Makes the rows that are missing.
  void GenerateSmallMessage();
  void LoadMessages();

 private:
  void OnCreate() override { GenerateSmallMessage(); }
  void OnEnable() override { LoadMessages(); }

  std::vector<Ref<MessageSmall>> _smallMessages;
};

}  // namespace aurelith
