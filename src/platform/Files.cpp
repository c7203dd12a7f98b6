/*
 * Reads and replaces whole files, moves damaged ones aside, and finds the folders that the program
 * uses. A save goes to a draft beside its target and takes the target's name only once it is
 * complete, so a reader sees the old contents or the new. `SaveHook` can make a chosen step of a
 * save fail on the current thread. Reading reports failure as an empty result, while saving
 * throws.
 */
#include "platform/Files.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/SystemKind.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

thread_local SaveHook::Function saveHook;

// Owns a file descriptor and closes it on every way out of a scope. A negative number stands for a
// failed `open` and is not closed.
class Descriptor {
 public:
  explicit Descriptor(int number) : _number(number) {}
  ~Descriptor() {
    if (IsOpen()) close(_number);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool IsOpen() const { return _number >= 0; }
  int Number() const { return _number; }

 private:
  int _number;
};

bool WriteAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    // `write` may take only part of the bytes, so the loop goes on with the rest. An interrupted
    // call is simply repeated.
    const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool HookAllows(SaveStep step, const fs::path& target) {
  if (!saveHook || saveHook(step, target)) return true;
  // Callers report a failed step through `errno`, so a refusal by the hook has to set it as a
  // system call would.
  errno = EIO;
  return false;
}

/// Makes a rename survive a power cut. Some file systems refuse, which does not undo the save.
void SyncFolderOf(const fs::path& path) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  const Descriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (descriptor.IsOpen()) fsync(descriptor.Number());
}

std::system_error SaveError(int code, const fs::path& path) {
  return {code, std::generic_category(), "cannot write " + path.string()};
}

/// Takes over a path that SDL allocated.
fs::path AdoptPath(char* text) {
  const std::unique_ptr<char, void (*)(void*)> owner(text, SDL_free);
  if (!text) throw std::runtime_error(SDL_GetError());
  // SDL ends its folders with a separator, and `parent_path` removes just that: "/opt/app/"
  // becomes "/opt/app".
  return fs::path(text).parent_path();
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  // Folders, pipes and devices are refused, as their reported size says nothing about what can be
  // read.
  if (!file.IsOpen() || fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode)) return {};

  std::string bytes(static_cast<size_t>(status.st_size), '\0');
  size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t count = read(file.Number(), bytes.data() + filled, bytes.size() - filled);
    // The file has become shorter since `fstat`. The string is cut below to what was read.
    if (count == 0) break;
    if (count < 0 && errno != EINTR) return {};
    if (count > 0) filled += static_cast<size_t>(count);
  }
  bytes.resize(filled);
  return bytes;
}

bool FileExists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  // The draft lies in the target's own folder because `rename` cannot cross file systems.
  // `mkostemp` replaces the six X in place, so `draft` then holds the real name.
  std::string draft = path.parent_path() / ("." + path.filename().string() + ".XXXXXX");
  const Descriptor file(HookAllows(SaveStep::Create, path) ? mkostemp(draft.data(), O_CLOEXEC)
                                                           : -1);
  if (!file.IsOpen()) throw SaveError(errno, path);

  // The order matters: the bytes are synced before the rename, or a power cut could leave the new
  // name on incomplete contents. The first failing step skips the rest.
  const bool saved = HookAllows(SaveStep::Write, path) && WriteAll(file, bytes) &&
                     HookAllows(SaveStep::Sync, path) && fsync(file.Number()) == 0 &&
                     HookAllows(SaveStep::Rename, path) && rename(draft.c_str(), path.c_str()) == 0;
  if (!saved) {
    // Kept before `unlink`, which may overwrite `errno`.
    const int code = errno;
    unlink(draft.c_str());
    throw SaveError(code, path);
  }
  SyncFolderOf(path);
}

std::optional<fs::path> SetAside(const fs::path& path) {
  for (int number = 1;; ++number) {
    const fs::path name = path.string() + ".damaged-" + std::to_string(number);
    // Creating the name exclusively claims it, so the rename replaces only this empty file.
    const Descriptor claim(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!claim.IsOpen()) {
      // The name belongs to an earlier damaged file, so the next number is tried.
      if (errno == EEXIST) continue;
      return {};
    }
    if (rename(path.c_str(), name.c_str()) == 0) return name;
    // The move failed, so the empty claim is removed again and the original stays where it was.
    unlink(name.c_str());
    return {};
  }
}

std::optional<fs::path> PathInside(const fs::path& folder, std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return {};
  const fs::path relative = fs::path(name).lexically_normal();
  // Normalising first leaves ".." only at the front: "a/../b" becomes "b" and is accepted, while
  // "a/../../b" becomes "../b" and is refused.
  if (relative.has_root_path() || *relative.begin() == "..") return {};
  return folder / relative;
}

fs::path ProgramFolder() { return AdoptPath(SDL_GetBasePath()); }

fs::path UserDataFolder(std::string_view appName) {
  if (NativeSystemKind() != SystemKind::Linux) {
    return AdoptPath(SDL_GetPrefPath("", std::string(appName).c_str()));
  }
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative value is ignored, and the search goes on with HOME.
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / appName;
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local/share" / appName;
  throw std::runtime_error("no data folder: neither XDG_DATA_HOME nor HOME is set");
}

// Hooks nest: each one keeps its predecessor and puts it back when destroyed, so they must end in
// reverse order, on the thread that made them.
SaveHook::SaveHook(Function beforeStep)
    : _previous(std::exchange(saveHook, std::move(beforeStep))) {}

SaveHook::~SaveHook() { saveHook = std::move(_previous); }

// Empties an existing file. If it cannot be opened, `Append` returns false.
LineFile::LineFile(const fs::path& path) : _file(std::fopen(path.c_str(), "we"), std::fclose) {}

bool LineFile::Append(std::string_view line) {
  if (!_file) return false;
  const std::string text = std::string(line) + '\n';
  // Flushing after each line hands it to the system at once, so it is not lost if the program
  // crashes.
  return std::fwrite(text.data(), 1, text.size(), _file.get()) == text.size() &&
         std::fflush(_file.get()) == 0;
}

}  // namespace platform
