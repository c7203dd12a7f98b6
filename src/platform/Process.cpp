#include "platform/Process.h"

#include <cerrno>
#include <system_error>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

Process::Process(const std::filesystem::path& program, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), program.string());
  std::vector<char*> pointers;
  pointers.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);

  const int error = posix_spawn(&_id, program.c_str(), nullptr, nullptr, pointers.data(), environ);
  if (error != 0) {
    throw std::system_error(error, std::generic_category(), "cannot start " + program.string());
  }
}

Process::~Process() {
  if (HasExited()) return;
  std::thread([id = _id] {
    while (waitpid(id, nullptr, 0) < 0 && errno == EINTR) continue;
  }).detach();
}

bool Process::HasExited() {
  if (!_exited) _exited = waitpid(_id, nullptr, WNOHANG) != 0;
  return _exited;
}

}  // namespace platform
