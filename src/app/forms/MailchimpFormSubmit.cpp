/*
 * Posts one subscription to the mailing-list service in a routine, so the caller goes on at once
 * and learns nothing of the outcome. The posts share the singleton's `form`, which each one
 * overwrites.
 */
#include "app/forms/MailchimpFormSubmit.h"

#include "app/Settings.h"
#include "engine/web/Web.h"

namespace aurelith {

void MailchimpFormSubmit::SendToMailchimp(const std::string& email, const std::string& firstname,
                                          const std::string& lastname, const std::string& phone,
                                          const std::string& message,
                                          const std::string& extraInfo) {
  Instance().StartRoutine(
      Instance().SendToMailChimp(email, firstname, lastname, phone, message, extraInfo));
}

// Takes its strings by value because the routine outlives the call that starts it: arguments such
// as the split first and last name are temporaries, gone before the reply arrives.
Routine MailchimpFormSubmit::SendToMailChimp(std::string email, std::string firstname,
                                             std::string lastname, std::string phone,
                                             std::string message, std::string extraInfo) {
  // Assigning the whole list leaves no field of the previous post behind.
  form = {{"EMAIL", email},
          {"FNAME", firstname},
          {"LNAME", lastname},
          {"PHONE", phone},
          {"MESSAGE", message},
          {"EXTRAINFO", extraInfo},
          // The service takes whoever fills this one in for a robot.
          {CurrentSettings::Get().MailingListHiddenField, ""}};
  const WebRequest request = Web::Post(CurrentSettings::Get().MailingListPostUrl, form);
  co_await request.Done();
  const WebResponse& response = request.Response();
  if (response.Answered()) {
    Log::Info(":\nReceived: {}", response.body);
  } else {
    Log::Info(": Error: {}", response.error);
  }
}

}  // namespace aurelith
