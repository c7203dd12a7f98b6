/*
 * Opens popups with three input fields and, on submit, sends the typed texts along two separate
 * paths: a mailing-list post whose end is only logged, and a web-form post whose outcome the user
 * sees. The tag in the static `extraData` is read at submit time, so it must keep its value while
 * the popup is open. Sign-up and contact forms share the field positions and the final sending
 * routine, but the third field is a phone number in one and a message in the other.
 */
#include "app/forms/GoogleFormSubmit.h"

#include <array>

#include "app/forms/MailchimpFormSubmit.h"
#include "app/forms/Solvarin.h"
#include "app/shell/PlayerData.h"
#include "app/shell/PopupManager.h"
#include "engine/web/Web.h"
#include "platform/EmailAddress.h"
#include "platform/Text.h"

namespace aurelith {
namespace {

// The service's names for the fields of its form.
constexpr const char* kNameEntry = "entry.2005620554";
constexpr const char* kEmailEntry = "entry.1045781291";
constexpr const char* kPhoneEntry = "entry.1166974658";
constexpr const char* kCommentEntry = "entry.839337160";
constexpr const char* kSubjectEntry = "entry.1065046570";

constexpr const char* kSampleName = "First / Last";
constexpr const char* kSampleEmail = "you@example.com";

// The sign-up variants end in the same submit handler, where only `extraData` still tells them
// apart. The invitation stands in the place of the first field's label, which is why some callers
// end it with "Name:".
void ShowSignUpForm(const std::string& title, const std::string& invitation) {
  PopupManager::ShowPopupWithInputFieldsAndCallback(
      title, {invitation, "E-Mail (required)", "Phone Number (optional)"},
      {kSampleName, kSampleEmail, "1-234-5678"}, {"Submit"},
      {Bind(GoogleFormSubmit::Instance(), &GoogleFormSubmit::SubmitToGoogleForm)}, true);
}

// Reads by position, so the order has to match the field lists given to the popup: 0 is the name,
// 1 the e-mail, 2 the phone number or message.
std::array<std::string, 3> TypedTexts() {
  return {PopupManager::GetInputFieldText(0), PopupManager::GetInputFieldText(1),
          PopupManager::GetInputFieldText(2)};
}

/// The list knows a first and a last name: the first two words.
void Subscribe(const std::string& name, const std::string& email, const std::string& phone,
               const std::string& message) {
  auto words = platform::Split(name, ' ');
  // Makes both indices below exist: "Ann" gives an empty last name, while "Ann Lee Fox" loses
  // "Fox".
  words.resize(2);
  MailchimpFormSubmit::SendToMailchimp(email, std::string(words[0]), std::string(words[1]), phone,
                                       message, GoogleFormSubmit::extraData);
}

}  // namespace

// Drops the tag of an earlier form, so that the general sign-up is posted without one. This
// happens even when no form is shown.
void GoogleFormSubmit::ShowFormIfNotAccredited() {
  extraData.clear();
  if (!PlayerData::_submittedInfo) ShowNameEmailPhoneForm();
}

void GoogleFormSubmit::ShowNameEmailPhoneForm() {
  ShowSignUpForm("Lightworkers",
                 "Please submit your Name, E-mail, and Phone Number to join the Global team of "
                 "Lightworkers.  You will get exclusive information on Global Events and special "
                 "Frequencies. \n\nName:");
}

void GoogleFormSubmit::ShowSolvarinForm() {
  extraData = "isSolvarin";
  ShowSignUpForm(Solvarin::kTitle, fmt::format("{}\n\nName:", Solvarin::kWelcome));
}

void GoogleFormSubmit::ShowMasterLevelForm() {
  extraData = "isMasterLevelForm";
  ShowSignUpForm(
      "MASTER LEVEL",
      "Learn more about Master Level.  The Master Level will be available soon as a separate app.");
}

void GoogleFormSubmit::ShowContactUsForm() {
  extraData = "contactUsMessage";
  PopupManager::ShowPopupWithInputFieldsAndCallback(
      "CONTACT US",
      {"Send us a message with this form.  We will get back to you as soon as we can.", "E-Mail",
       "Message"},
      {kSampleName, kSampleEmail, "Your Message Here"}, {"Submit"},
      {Bind(*this, &GoogleFormSubmit::SubmitToGoogleFormMessage)}, true);
}

void GoogleFormSubmit::SubmitToGoogleForm() {
  Log::Info("submitted");
  const auto [name, email, phone] = TypedTexts();
  Subscribe(name, email, phone, "");
  if (platform::IsEmailAddress(email)) {
    // Only this branch can record a submission. An invalid e-mail records nothing, so a user who
    // has not submitted before is still offered the form.
    StartRoutine(Post(name, email, phone));
  } else {
    PopupManager::ShowPopup("E-Mail Required", "Please enter a valid e-mail", true);
  }
}

// This form has no phone field, so the mailing list gets an empty phone number and the form
// service the word "none".
void GoogleFormSubmit::SubmitToGoogleFormMessage() {
  Log::Info("submitted");
  const auto [name, email, message] = TypedTexts();
  Subscribe(name, email, "", message);
  StartRoutine(PostMessage(name, email, message));
}

// A plain function, not a coroutine: its references are read during the call, and `cSend` takes
// the fields by value.
Routine GoogleFormSubmit::Post(const std::string& Name, const std::string& Email,
                               const std::string& Phone) {
  return cSend({{kNameEntry, Name},
                {kEmailEntry, Email},
                {kPhoneEntry, Phone},
                {kCommentEntry, extraData},
                {kSubjectEntry, ""}});
}

// The tag changes places between the two posts: a sign-up carries it as the comment and leaves the
// subject empty, a message carries it as the subject because the typed text is the comment.
Routine GoogleFormSubmit::PostMessage(const std::string& Name, const std::string& Email,
                                      const std::string& Message) {
  return cSend({{kNameEntry, Name},
                {kEmailEntry, Email},
                {kPhoneEntry, "none"},
                {kSubjectEntry, extraData},
                {kCommentEntry, Message}});
}

// The result popup is held back until no other popup awaits an answer, so it does not replace one
// the user is still dealing with. Success is recorded before that wait and does not depend on it.
Routine GoogleFormSubmit::cSend(platform::FormFields form) {
  const WebRequest request = Web::Post(BASE_URL, form);
  Log::Info("submitting form");
  co_await request.Done();
  const bool sent = request.Response().Succeeded();
  if (sent) {
    Log::Info("form submitted");
    // Contact messages pass here too, so an accepted one counts as submitted just as a sign-up
    // does.
    PlayerData::SetSubmittedInfo(1);
  } else {
    Log::Warning("The form could not be sent: {}", request.Response().Failure());
  }

  while (PopupManager::AwaitsAnswer()) co_await NextFrame{};
  if (sent) {
    PopupManager::ShowPopup("Thank you", "We will be in touch.", true);
  } else {
    PopupManager::ShowPopup("Not Sent", "The form could not be sent. Please try again later.",
                            true);
  }
}

}  // namespace aurelith
