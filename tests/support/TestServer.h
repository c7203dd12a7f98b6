#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Url.h"

namespace test {

/// A real HTTP server on 127.0.0.1. Paths begin with "/". The script can change at any time, and
/// a path with neither a script nor a file gets a 404.
class TestServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;

    /// The body read as a form, in the order sent.
    platform::FormFields Form() const;
  };

  /// The path whose script holds for every path that has none of its own.
  static constexpr const char* kEveryPath = "*";

  TestServer();
  ~TestServer();

  /// "http://127.0.0.1:PORT" followed by `path`.
  std::string Url(const std::string& path = "") const;
  /// The same for a port on which every connection is refused.
  static std::string RefusingUrl(const std::string& path = "");

  /// Serves the files of `folder` at the paths that have no script.
  void ServeFolder(const std::filesystem::path& folder);

  void Answer(const std::string& path, std::string body, int status = 200);
  void Redirect(const std::string& path, std::string location);
  /// Announces the whole of `body`, sends half of it and hangs up.
  void CutOff(const std::string& path, std::string body);
  /// Keeps requests waiting until the path's script changes, and then answers them by that.
  void Stall(const std::string& path);
  /// Drops the script of `path`.
  void Restore(const std::string& path);

  /// Every request so far, or those for one path, in order of arrival.
  std::vector<Request> Requests(const std::string& path = kEveryPath) const;

 private:
  class Implementation;
  std::unique_ptr<Implementation> _implementation;
};

}  // namespace test
