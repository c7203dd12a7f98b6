/*
 * Drives the sign-up and contact forms through the interface and checks what reaches a local test
 * server. A rig is built with its form and mailing-list addresses pointing at that server, Submit
 * fills in and sends a form, and LastBody reads back the newest post. A stored flag remembers a
 * successful submission between runs, so the tests that look at it depend on which data folder the
 * rig uses.
 */
#include "app/catalogue/IntentionManager.h"
#include "app/forms/GoogleFormSubmit.h"
#include "app/shell/PlayerData.h"
#include "engine/core/Input.h"
#include "engine/core/Outside.h"
#include "support/Rig.h"

namespace aurelith {
namespace {

using test::Rig;
using test::TestServer;
using testing::ElementsAre;

// The settings are changed in the prepare step because the server's addresses exist only once the
// rig has created it. Passing the same data folder to two rigs lets the second see what the first
// stored.
test::RigOptions WithServices(const std::filesystem::path& dataFolder = {}) {
  return {.stage = {.dataFolder = dataFolder},
          .start = test::RigOptions::Start::SkipIntro,
          .prepare = [](TestServer& server, Settings& settings) {
            settings.BASE_URL = server.Url("/form");
            settings.MailingListPostUrl = server.Url("/list");
            settings.CommunityPageUrl = "https://example.org/community";
            server.Answer("/form", "");
            server.Answer("/list", "noted");
          }};
}

// Types the texts in field order and waits for the requests as well as the popup, so callers can
// check both the server and the screen straight afterwards.
void Submit(Rig& rig, const std::string& form, const std::array<std::string, 3>& texts) {
  rig.OpenFromSidebar(form);
  for (const std::string& text : texts) {
    rig.Type(text);
    // Enter moves on to the next field. Comparing addresses rather than texts finds the last
    // element even if two fields hold equal text.
    if (&text != &texts.back()) rig.PressKey(Key::Enter);
  }
  rig.Tap("Popup/SUBMIT");
  rig.FinishRequests();
  rig.Settle();
}

// Needs at least one earlier request to this path, since back() on an empty list is undefined.
std::string LastBody(const Rig& rig, const std::string& path) {
  const TestServer::Request post = rig.server.Requests(path).back();
  EXPECT_EQ(post.method, "POST");
  EXPECT_EQ(post.contentType, "application/x-www-form-urlencoded");
  return post.body;
}

bool CountsAsSubmitted() { return Outside::Stored().GetInt(PlayerData::kSubmittedInfoKey) == 1; }

TEST(Forms, EachSendsItsFieldsInOrderAndTheSignUpIsThenNoLongerOffered) {
  const test::TempFolder data;
  {
    Rig rig(WithServices(data.Path()));
    for (const auto& [form, extra] : {std::pair{"Join Solvarin", "isSolvarin"},
                                      {"Master Level", "isMasterLevelForm"},
                                      {"Join the Lightworkers", ""}}) {
      // The texts exercise the encoding: a space becomes +, a typed + becomes %2B, and ë becomes
      // its two UTF-8 bytes, %C3%AB.
      Submit(rig, form, {"Zoë van Dam", "zoe@example.org", "+1&2=3"});
      EXPECT_EQ(LastBody(rig, "/form"),
                fmt::format("entry.2005620554=Zo%C3%AB+van+Dam&entry.1045781291=zoe%40example.org&"
                            "entry.1166974658=%2B1%262%3D3&entry.839337160={}&entry.1065046570=",
                            extra));
      // The list takes the name in two parts: the first word is FNAME, the second LNAME, and the
      // third, Dam, is dropped.
      EXPECT_EQ(LastBody(rig, "/list"),
                fmt::format("EMAIL=zoe%40example.org&FNAME=Zo%C3%AB&LNAME=van&PHONE=%2B1%262%3D3&"
                            "MESSAGE=&EXTRAINFO={}&b_hidden=",
                            extra));
      EXPECT_TRUE(rig.Sees("We will be in touch."));
      rig.Tap("Popup/OK");
    }

    // The contact form accepts an address without an @ and puts its third text in the message
    // field instead of the phone field.
    Submit(rig, "Contact us", {"Zoe", "untested", "Hello"});
    EXPECT_EQ(LastBody(rig, "/form"),
              "entry.2005620554=Zoe&entry.1045781291=untested&entry.1166974658=none&"
              "entry.1065046570=contactUsMessage&entry.839337160=Hello");
    EXPECT_EQ(LastBody(rig, "/list"),
              "EMAIL=untested&FNAME=Zoe&LNAME=&PHONE=&MESSAGE=Hello&EXTRAINFO=contactUsMessage&"
              "b_hidden=");
    // Three sign-ups and one contact message each logged the list's answer.
    EXPECT_EQ(rig.Logged(":\nReceived: noted"), 4);
  }

  // The first rig is gone by now, so the sign-up can be hidden only because of what was stored in
  // the shared folder.
  Rig rig(WithServices(data.Path()));
  rig.Tap("Side Bar Button");
  rig.Settle();
  EXPECT_FALSE(rig.CanTap("Join the Lightworkers"));
  rig.Tap("About Solvarin");
  rig.Tap("Popup/Sign E-mail List");
  EXPECT_THAT(rig.device.openedPages, ElementsAre("https://example.org/community"));
}

TEST(Forms, OneThatDidNotArriveSaysSoAndDoesNotCount) {
  Rig rig(WithServices());
  Submit(rig, "Join the Lightworkers", {"Zoe", "no address", "1"});
  EXPECT_TRUE(rig.Sees("Please enter a valid e-mail"));
  // The address check holds back the form post, while the mailing list still gets its own.
  EXPECT_EQ(rig.server.Requests("/list").size(), 1u);
  EXPECT_TRUE(rig.server.Requests("/form").empty());
  rig.Tap("Popup/OK");

  rig.server.Answer("/form", "", 500);
  // Three ways to fail: the server answers 500, the connection is refused, or there is no address
  // at all.
  for (const std::string& url : {rig.server.Url("/form"), TestServer::RefusingUrl(), {}}) {
    GoogleFormSubmit::Instance().BASE_URL = url;
    Submit(rig, url.empty() ? "Contact us" : "Master Level", {"Zoe", "zoe@example.org", "1"});
    EXPECT_TRUE(rig.Sees("could not be sent")) << url;
    rig.Tap("Popup/OK");
  }
  EXPECT_FALSE(CountsAsSubmitted());
}

TEST(Forms, ALateAnswerWaitsForAPromptThatMayNotBeSkipped) {
  Rig rig(WithServices());
  rig.server.Stall("/form");
  rig.OpenFromSidebar("Contact us");
  rig.Tap("Popup/SUBMIT");
  // Opens the prompt while the form's request is still stalled, so the answer arrives behind it.
  IntentionManager::SetAnIntention(IntentionManager::IntentionType::FREQUENCY);
  rig.server.Answer("/form", "");
  rig.FinishRequests();
  rig.Settle();
  // The submission counts as soon as the answer is in; only the message waits for the prompt to be
  // closed.
  EXPECT_TRUE(CountsAsSubmitted());
  EXPECT_FALSE(rig.Sees("We will be in touch."));

  rig.Tap("Set Intention");
  rig.Settle();
  EXPECT_TRUE(rig.Sees("We will be in touch."));
}

}  // namespace
}  // namespace aurelith
