#pragma once

#include <string>

#include "app/Engine.h"
#include "app/Settings.h"
#include "platform/Url.h"

namespace aurelith {

/// The sign-up and contact forms: shows them in the popup, and sends what was typed to the mailing
/// list and to the web-form service. The user is thanked, and the form counts as submitted, only
/// once that service has taken it.
class GoogleFormSubmit : public Single<GoogleFormSubmit> {
 public:
  /// Names the form that was opened last. Both posts carry it.
  static inline std::string extraData;

  std::string BASE_URL = CurrentSettings::Get().BASE_URL;

  /// The general sign-up form, unless a form was submitted in an earlier run.
  void ShowFormIfNotAccredited();
  /// The general sign-up form, with `extraData` as the previous form left it.
  static void ShowNameEmailPhoneForm();
  void ShowSolvarinForm();
  static void ShowMasterLevelForm();
  void localShowMasterLevelForm() { ShowMasterLevelForm(); }
  void ShowContactUsForm();

  /// A sign-up whose e-mail is not valid still goes to the mailing list, but no further.
  void SubmitToGoogleForm();
  /// The contact form, whose e-mail is not tested.
  void SubmitToGoogleFormMessage();

  Routine Post(const std::string& Name, const std::string& Email, const std::string& Phone);
  Routine PostMessage(const std::string& Name, const std::string& Email,
                      const std::string& Message);

 private:
  Routine cSend(platform::FormFields form);
};

}  // namespace aurelith
