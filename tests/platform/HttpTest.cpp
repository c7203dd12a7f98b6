/*
 * Tests the HTTP client against local servers: redirects, forms, downloads, certificates, file
 * addresses, size limits and timeouts. Requests run in the background, but their completions run
 * only inside Poll. The fixture therefore starts a request with Keep, which stores the response,
 * and ends it with Finish, which waits, checks that nothing was delivered early and then polls.
 * The blocking get goes round this path and returns its response directly.
 */
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509v3.h>

#include "platform/Files.h"
#include "platform/Http.h"
#include "support/TestData.h"
#include "support/TestServer.h"

namespace platform {
namespace {

// An upper bound for waits that should end much sooner; a passing test does not sit it out.
constexpr double kPatience = 30;
// Small, so that bodies of exactly this size and of one byte more are cheap to test.
constexpr size_t kBodyLimit = 1000;

/// A TLS server on 127.0.0.1 whose certificate is made for that address but signed by itself, so
/// that only a client which checks who vouches for it turns it away.
class SelfSignedServer {
 public:
  // Builds the certificate, starts the server on a free port and returns once it is running, so
  // that Url can be used at once.
  SelfSignedServer()
      : _key(EVP_EC_gen("P-256"), EVP_PKEY_free), _certificate(X509_new(), X509_free) {
    X509* certificate = _certificate.get();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from a minute ago for an hour from now, so the dates give no reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, _key.get());
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate its own authority.
    X509_set_issuer_name(certificate, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate serves as both issuer and subject of the extension.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* names =
        X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1");
    // Adding stores a copy, so the extension made above must still be freed.
    X509_add_ext(certificate, names, -1);
    X509_EXTENSION_free(names);
    // The signature covers the fields set above, so signing comes last.
    X509_sign(certificate, _key.get(), EVP_sha256());

    _server = std::make_unique<httplib::SSLServer>(certificate, _key.get());
    _server->Get(".*", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("secret", "text/plain");
    });
    // Binding before the thread starts makes the port known here and lets the system choose one
    // that is free.
    _port = _server->bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::sleep_for(std::chrono::microseconds(100));
  }

  ~SelfSignedServer() {
    // The thread sits in the listening loop until the server is stopped, so joining first would
    // hang.
    _server->stop();
    _thread.join();
  }

  std::string Url() const { return "https://127.0.0.1:" + std::to_string(_port) + "/"; }

 private:
  // The key and the certificate are declared before the server, so they are destroyed after it.
  std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> _key;
  std::unique_ptr<X509, void (*)(X509*)> _certificate;
  std::unique_ptr<httplib::SSLServer> _server;
  int _port = 0;
  std::thread _thread;
};

struct HttpTest : testing::Test {
  // Clears the last response first, so that Finish can tell whether this request has completed.
  // The completion refers to the fixture and must not run after it is gone.
  Http::Completion Keep() {
    response.reset();
    return [this](const HttpResponse& ended) { response = ended; };
  }

  // Waiting only lets the transfer end; Poll delivers it. If the completion did not run, value()
  // throws and the test fails.
  HttpResponse Finish() {
    EXPECT_TRUE(http.WaitForPending(kPatience));
    EXPECT_FALSE(response) << "completed outside Poll";
    http.Poll();
    EXPECT_EQ(http.PendingCount(), 0u);
    return response.value();
  }

  HttpResponse Get(const std::string& url) {
    http.Get(url, Keep());
    return Finish();
  }

  HttpResponse Download(const std::string& url) {
    http.Download(url, folder / "target", Keep());
    return Finish();
  }

  test::TempFolder folder;
  test::TestServer server;
  std::optional<HttpResponse> response;
  // Declared last and so destroyed first, while the response, the server and the folder still
  // exist.
  Http http{{.bodyBytes = kBodyLimit}};
};

TEST_F(HttpTest, GetsAnswersOfAnyStatusThroughRedirects) {
  server.Answer("/a page", std::string(kBodyLimit, 'x'));
  server.Redirect("/old", "/a%20page");
  server.Answer("/broken", "sorry", 500);

  // The body is exactly as long as the limit, which is still allowed.
  EXPECT_EQ(Get(server.Url("/old")).body.size(), kBodyLimit);
  // The space in this address is not escaped by the caller, yet the page is found.
  EXPECT_TRUE(Get(server.Url("/a page")).Succeeded());
  const HttpResponse broken = Get(server.Url("/broken"));
  // A status of 500 is an answer with a readable body, but not a success.
  EXPECT_TRUE(broken.Answered());
  EXPECT_FALSE(broken.Succeeded());
  EXPECT_EQ(broken.body, "sorry");
}

TEST_F(HttpTest, PostsAFormInOrder) {
  const FormFields form = {{"z.1", "Zoë & co=1+1"}, {"a", ""}, {"m", "100%20\n"}};
  server.Answer("/form", "thanks");
  http.Post(server.Url("/form"), form, Keep());

  EXPECT_EQ(Finish().body, "thanks");
  const auto request = server.Requests().at(0);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
  // Spaces become "+", so a real plus must become %2B, and a percent sign %25. "ë" is escaped as
  // its two UTF-8 bytes. The fields keep their given order and are not sorted.
  EXPECT_EQ(request.body, "z.1=Zo%C3%AB+%26+co%3D1%2B1&a=&m=100%2520%0A");
  EXPECT_EQ(request.Form(), form);
}

TEST_F(HttpTest, NoFailedDownloadTouchesItsTarget) {
  WriteFileAtomically(folder / "target", "old");
  WriteFileAtomically(folder / "secret", "secret");
  server.CutOff("/cut", "a whole table of rows");
  server.Answer("/500", "sorry", 500);
  server.Answer("/huge", std::string(kBodyLimit + 1, 'x'));
  server.Redirect("/circle", "/circle");
  // A web server must not be able to steer the client to a local file.
  server.Redirect("/local", FileUrl(folder / "secret"));

  for (const char* path : {"/cut", "/500", "/404", "/huge", "/circle", "/local"}) {
    EXPECT_NE(Download(server.Url(path)).Failure(), "") << path;
  }
  EXPECT_FALSE(Download(test::TestServer::RefusingUrl()).Answered());
  server.Answer("/good", "new");
  {
    // Here the transfer works and saving fails. The block ends the hook, so the same address
    // succeeds below.
    const SaveHook brokenDisk([](SaveStep step, const auto&) { return step != SaveStep::Sync; });
    EXPECT_FALSE(Download(server.Url("/good")).Succeeded());
  }
  EXPECT_EQ(ReadFile(folder / "target"), "old");

  EXPECT_TRUE(Download(server.Url("/good")).Succeeded());
  EXPECT_EQ(ReadFile(folder / "target"), "new");
}

TEST_F(HttpTest, AServerThatNobodyVouchesForIsTurnedAway) {
  const SelfSignedServer untrusted;
  // The certificate must also be checked when the server is reached through a redirect from a
  // plain address.
  server.Redirect("/away", untrusted.Url());

  for (const std::string& url : {untrusted.Url(), server.Url("/away")}) {
    const HttpResponse refused = Get(url);
    EXPECT_FALSE(refused.Answered()) << url;
    // The message shows that the certificate was the reason, not a failed connection.
    EXPECT_THAT(refused.error, testing::HasSubstr("certificate")) << url;
    EXPECT_FALSE(http.GetBlocking(url, kPatience, 6).Answered()) << url;
  }
}

TEST_F(HttpTest, BadAddressesFailWithoutSending) {
  // Leaves the address and port without a scheme.
  const std::string host = server.Url().substr(std::string("http://").size());
  // Line breaks could add headers to a request, and a zero byte could cut the address short, so
  // such addresses fail before anything is sent.
  for (const std::string& url : {std::string(), std::string("/Feed.csv"), host, "ftp://" + host,
                                 server.Url("/a\r\nb"), server.Url(std::string("/a\0b", 4))}) {
    EXPECT_FALSE(Get(url).Answered()) << url;
  }
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

TEST_F(HttpTest, FileAddressesAnswerGetsLikeAServer) {
  // Unless they are escaped, "#" and "?" would end the path and "%" would start an escape.
  const auto file = folder / "a #1 100%?é.csv";
  WriteFileAtomically(file, "rows");

  EXPECT_EQ(Get(FileUrl(file)).body, "rows");
  EXPECT_EQ(http.GetBlocking(FileUrl(file), kPatience, 2).status, 200);
  EXPECT_EQ(Get(FileUrl(folder / "missing")).status, 404);
  // A folder is answered like a missing file.
  EXPECT_EQ(Get(FileUrl(folder.Path())).status, 404);
  http.Post(FileUrl(file), {{"a", "b"}}, Keep());
  EXPECT_FALSE(Finish().Answered());
}

TEST_F(HttpTest, TheBlockingGetReadsOnlyTheStartAndGivesUpInTime) {
  server.Answer("/page", "marker" + std::string(100'000, '.'), 298);
  server.Stall("/slow");

  // The page is far longer than the client's body limit, but the blocking get stops after the six
  // bytes asked for and still reports the status.
  const HttpResponse start = http.GetBlocking(server.Url("/page"), kPatience, 6);
  EXPECT_EQ(start.status, 298);
  EXPECT_EQ(start.body, "marker");
  EXPECT_FALSE(http.GetBlocking(server.Url("/slow"), 0.05, 6).Answered());
}

TEST_F(HttpTest, AStalledRequestTimesOutOrIsAbandoned) {
  server.Stall("/slow");
  {
    // The client is destroyed with its request still pending. That must neither wait out the hour
    // nor run the completion.
    Http patient({.totalSeconds = 3600});
    patient.Get(server.Url("/slow"), Keep());
    EXPECT_FALSE(patient.WaitForPending(0.05));
    patient.Poll();
    EXPECT_EQ(patient.PendingCount(), 1u);
  }
  EXPECT_FALSE(response);

  Http hasty({.totalSeconds = 0.05});
  hasty.Get(server.Url("/slow"), Keep());
  ASSERT_TRUE(hasty.WaitForPending(kPatience));
  // A timeout is delivered through Poll like any other end, as a response without an answer.
  hasty.Poll();
  EXPECT_FALSE(response.value().Answered());
}

}  // namespace
}  // namespace platform
