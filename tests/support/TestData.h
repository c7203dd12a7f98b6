#pragma once

#include <filesystem>
#include <string>

namespace test {

/// The path of a file below `tests/data/`.
std::filesystem::path TestData(const std::filesystem::path& name);

/// The bytes of that file.
std::string ReadTestData(const std::filesystem::path& name);

/// A new empty folder that is removed with all it holds when this goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

 private:
  std::filesystem::path _path;
};

}  // namespace test
