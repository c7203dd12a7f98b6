#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The bytes of a file; nothing when it is missing, unreadable or not a regular file.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Whether anything stands at `path`. Never throws.
bool FileExists(const std::filesystem::path& path);

/// Makes `bytes` the content of `path`. Whatever fails or is interrupted, and however many saves
/// overlap, the file holds either its old content or one whole new one. Throws `std::system_error`.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Renames a damaged file to a free name that begins with its old one and returns that name;
/// nothing when it cannot be moved. A file set aside earlier is never overwritten.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path);

/// `folder / name` for a name from outside; nothing when the name is empty, absolute, holds a NUL
/// or climbs out of the folder.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder,
                                                std::string_view name);

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

/// Where the user's data for `appName` belongs; the folder is not created. Throws when the user
/// has no home.
std::filesystem::path UserDataFolder(std::string_view appName);

enum class SaveStep { Create, Write, Sync, Rename };

/// While it lives, `beforeStep` runs before each step of every `WriteFileAtomically` on this
/// thread. Returning false makes that step fail as a faulty disk would.
class SaveHook {
 public:
  using Function = std::function<bool(SaveStep step, const std::filesystem::path& target)>;

  explicit SaveHook(Function beforeStep);
  ~SaveHook();
  SaveHook(const SaveHook&) = delete;
  SaveHook& operator=(const SaveHook&) = delete;

 private:
  Function _previous;
};

/// A file that starts empty and grows by lines, each of which survives the program being killed.
class LineFile {
 public:
  explicit LineFile(const std::filesystem::path& path);

  /// Adds `line` and a line feed; false when the file could not be opened or written.
  bool Append(std::string_view line);

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> _file;
};

}  // namespace platform
