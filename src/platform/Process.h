#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

/// Another program, started without a shell: each argument reaches it exactly as given.
class Process {
 public:
  /// Throws `std::system_error` when the program cannot be started.
  Process(const std::filesystem::path& program, std::vector<std::string> arguments);
  /// A program that still runs is left to finish, and is reaped when it does.
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  /// Does not wait.
  bool HasExited();

 private:
  int _id = 0;
  bool _exited = false;
};

}  // namespace platform
