#pragma once

#include <string>

#include "app/Engine.h"
#include "platform/Url.h"

namespace aurelith {

/// Sends subscriptions to the mailing-list service. How that ends is only logged.
class MailchimpFormSubmit : public Single<MailchimpFormSubmit> {
 public:
  /// Starts the post and returns at once.
  static void SendToMailchimp(const std::string& email, const std::string& firstname,
                              const std::string& lastname, const std::string& phone,
                              const std::string& message, const std::string& extraInfo);

 private:
  Routine SendToMailChimp(std::string email, std::string firstname, std::string lastname,
                          std::string phone, std::string message, std::string extraInfo);

  platform::FormFields form;  ///< Of the last post.
};

}  // namespace aurelith
