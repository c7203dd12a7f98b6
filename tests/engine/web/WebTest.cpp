/*
 * Checks how web requests report back to engine objects, by a routine that awaits them or by a
 * completion bound to an owner. A local server answers, and nothing is delivered until the stage
 * finishes the requests. The client collects the bodies it receives, so its answers show what
 * arrived and in which order.
 */
#include "engine/core/Object.h"
#include "engine/web/Web.h"
#include "platform/Files.h"
#include "support/Stage.h"
#include "support/TestServer.h"

namespace engine {
namespace {

struct Client : Component {
  void Keep(const WebResponse& response) { answers.push_back(response.body); }

  // The address is taken by value because the coroutine outlives the call that starts it. Both
  // requests are made before the first wait, and the answers are kept in that order, whichever
  // ends first.
  Routine cPostAndGet(std::string url) {
    const platform::FormFields form = {{"name", "Ada"}};
    const WebRequest requests[] = {Web::Post(url, form), Web::Get(url)};
    for (const WebRequest& request : requests) {
      co_await request.Done();
      Keep(request.Response());
    }
  }

  std::vector<std::string> answers;
};

struct WebTest : testing::Test {
  WebTest() { server.Answer("/page", "hello"); }

  // Members are built in this order and destroyed in reverse: the address needs the server, and
  // the stage goes before the server does.
  test::TestServer server;
  test::Stage stage;
  Client& client = Object::Create("Client").Add<Client>();
  std::string url = server.Url("/page");
};

TEST_F(WebTest, ARoutineWaitsForItsRequests) {
  client.StartRoutine(client.cPostAndGet(url));
  EXPECT_TRUE(client.answers.empty());
  stage.FinishRequests();
  EXPECT_THAT(client.answers, testing::ElementsAre("hello", "hello"));
}

TEST_F(WebTest, ACompletionThatThrowsEndsAlone) {
  Web::Get("", Bind(client, [](const WebResponse&) { throw std::runtime_error("oops"); }));
  Web::Get(url, Bind(client, &Client::Keep));
  stage.FinishRequests();
  // The stage collects the exception, and the second completion still runs.
  EXPECT_EQ(stage.TakeExceptions().size(), 1u);
  EXPECT_THAT(client.answers, testing::ElementsAre("hello"));
}

TEST_F(WebTest, NothingHappensForAnOwnerThatHasGone) {
  Object& gone = Object::Create("Gone");
  const Web::Completion fail = Bind(gone, [](const WebResponse&) { ADD_FAILURE(); });
  Web::Get(url, fail);
  Web::Download(url, stage.DataFolder() / "orphan", fail);
  Web::Download(url, stage.DataFolder() / "wanted", Bind(client, &Client::Keep));
  // The owner goes while its requests are under way. Its completions are then dropped and its
  // download leaves no file, while the client's download is unaffected.
  gone.Destroy();
  stage.FinishRequests();

  EXPECT_FALSE(platform::FileExists(stage.DataFolder() / "orphan"));
  EXPECT_EQ(platform::ReadFile(stage.DataFolder() / "wanted"), "hello");
}

}  // namespace
}  // namespace engine
