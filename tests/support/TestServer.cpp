/*
 * Answers HTTP requests on threads of its own, by scripts that a test may swap while requests are
 * under way. Each GET or POST is recorded first and then resolved by its path: a script of its
 * own, the script for every path, a file of the served folder, or a 404. One mutex guards all that
 * the test and the server threads share. The test's changes go through one helper that also wakes
 * the requests held by a stall, so that they look up their script again.
 */
#include "support/TestServer.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include <httplib.h>

#include "platform/Files.h"
#include "platform/Text.h"

namespace test {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";

struct Script {
  enum class Kind { Answer, Redirect, CutOff, Stall };
  Kind kind = Kind::Answer;
  std::string text;
  int status = 200;
};

void Play(const Script& script, httplib::Response& response) {
  response.status = script.status;
  switch (script.kind) {
    case Script::Kind::Answer: response.set_content(script.text, kContentType); break;
    // The redirect call puts its own 302 in place of the script's default 200.
    case Script::Kind::Redirect: response.set_redirect(script.text); break;
    case Script::Kind::CutOff:
      // The full size is announced, but returning false after the first half ends the transfer: of
      // a body of 10 bytes, 5 arrive. The text is copied into the lambda because it runs after the
      // handler has returned and its script is gone.
      response.set_content_provider(script.text.size(), kContentType,
                                    [body = script.text](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                    });
      break;
    // A stall gets this far only when the server is stopping, since Handle otherwise waits until
    // the script is of another kind.
    case Script::Kind::Stall: response.status = 503; break;
  }
}

}  // namespace

class TestServer::Implementation {
 public:
  Implementation() {
    // The pattern takes every path, which leaves the choice of an answer to ScriptFor and not to
    // the library's routing.
    _server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      Handle(request, request.body, response);
    });
    // Reading the body here keeps the library from refusing a long form.
    _server.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& read) {
      std::string body;
      read([&body](const char* bytes, size_t count) {
        body.append(bytes, count);
        return true;
      });
      Handle(request, body, response);
    });
    // An idle connection would hold up the server's end.
    _server.set_keep_alive_max_count(1);
    // Binding is separate from listening so that the port is known before the thread starts. The
    // system picks a free one.
    _port = _server.bind_to_any_port(kHost);
    if (_port < 0) throw std::runtime_error("the test server found no port");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::microseconds(100));
  }

  ~Implementation() {
    // The flag has to come first. It releases the stalled handlers, which the server's thread
    // waits for as it ends; without it the join below could hang.
    Change([this] { _stopping = true; });
    _server.stop();
    _thread.join();
  }

  int Port() const { return _port; }

  void SetFolder(const std::filesystem::path& folder) {
    Change([&] { _folder = folder; });
  }
  void SetScript(const std::string& path, Script script) {
    Change([&] { _scripts[path] = std::move(script); });
  }
  void DropScript(const std::string& path) {
    Change([&] { _scripts.erase(path); });
  }

  // Returns a copy, because server threads may append to the list as soon as the lock is released.
  std::vector<Request> Requests() {
    const std::lock_guard lock(_mutex);
    return _requests;
  }

 private:
  void Change(const std::function<void()>& change) {
    const std::lock_guard lock(_mutex);
    change();
    // Wakes all waiting requests, as they may be stalled on different paths. Each checks its own
    // script and goes back to waiting if that still stalls.
    _changed.notify_all();
  }

  void Handle(const httplib::Request& request, const std::string& body,
              httplib::Response& response) {
    std::unique_lock lock(_mutex);
    // Recorded before the wait, so a test can see that a stalled request has arrived.
    _requests.push_back(
        {request.method, request.path, request.get_header_value("Content-Type"), body});
    Script script;
    // The wait gives up the mutex, which lets the test change scripts meanwhile. Without a stall
    // the condition holds at once and nothing waits. The last lookup stays in `script` and is the
    // one played.
    _changed.wait(lock, [&] {
      script = ScriptFor(request.path);
      return _stopping || script.kind != Script::Kind::Stall;
    });
    Play(script, response);
  }

  // The caller must hold the mutex. With a stall on "*" and an answer on "/a", "/a" is answered
  // while "/b" waits. A script on "*" also hides the whole served folder.
  Script ScriptFor(const std::string& path) const {
    for (const std::string& key : {path, std::string(kEveryPath)}) {
      if (const auto found = _scripts.find(key); found != _scripts.end()) return found->second;
    }
    // The leading "/" is dropped to make the path relative to the folder. No folder, no path
    // inside it or no readable file all end in the 404.
    const auto file = _folder ? platform::PathInside(*_folder, path.substr(1)) : std::nullopt;
    if (auto bytes = file ? platform::ReadFile(*file) : std::nullopt) return {.text = *bytes};
    return {.text = "Not found", .status = 404};
  }

  httplib::Server _server;
  int _port = 0;
  std::thread _thread;

  std::mutex _mutex;
  std::condition_variable _changed;
  std::optional<std::filesystem::path> _folder;
  std::map<std::string, Script> _scripts;
  std::vector<Request> _requests;
  bool _stopping = false;
};

platform::FormFields TestServer::Request::Form() const {
  const auto decode = [](std::string_view text) {
    return httplib::detail::decode_url(std::string(text), true);
  };
  platform::FormFields fields;
  // Splitting comes before decoding, so an escaped separator stays in its value: "a=1%262" gives
  // "a" and "1&2". A plus sign becomes a space.
  for (const std::string_view field : platform::Split(body, '&')) {
    const auto sides = platform::Split(field, '=');
    fields.emplace_back(decode(sides.at(0)), decode(sides.at(1)));
  }
  return fields;
}

TestServer::TestServer() : _implementation(std::make_unique<Implementation>()) {}

// Defined here because the unique pointer needs the complete Implementation to delete it.
TestServer::~TestServer() = default;

std::string TestServer::Url(const std::string& path) const {
  return std::string("http://") + kHost + ":" + std::to_string(_implementation->Port()) + path;
}

std::string TestServer::RefusingUrl(const std::string& path) {
  return std::string("http://") + kHost + ":1" + path;
}

void TestServer::ServeFolder(const std::filesystem::path& folder) {
  _implementation->SetFolder(folder);
}

void TestServer::Answer(const std::string& path, std::string body, int status) {
  _implementation->SetScript(path, {Script::Kind::Answer, std::move(body), status});
}

void TestServer::Redirect(const std::string& path, std::string location) {
  _implementation->SetScript(path, {Script::Kind::Redirect, std::move(location)});
}

void TestServer::CutOff(const std::string& path, std::string body) {
  _implementation->SetScript(path, {Script::Kind::CutOff, std::move(body)});
}

void TestServer::Stall(const std::string& path) {
  _implementation->SetScript(path, {Script::Kind::Stall});
}

// The path falls back to the script for every path, then to the folder, then to the 404. Requests
// stalled on it are answered by whichever applies.
void TestServer::Restore(const std::string& path) { _implementation->DropScript(path); }

std::vector<TestServer::Request> TestServer::Requests(const std::string& path) const {
  auto requests = _implementation->Requests();
  std::erase_if(requests,
                [&](const Request& request) { return path != kEveryPath && request.path != path; });
  return requests;
}

}  // namespace test
