/*
 * Locates and reads the tests' input files below a folder fixed at compile time, and makes scratch
 * folders that last as long as their object.
 */
#include "support/TestData.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/Files.h"

namespace test {

std::filesystem::path TestData(const std::filesystem::path& name) {
  return std::filesystem::path(TEST_DATA_DIR) / name;
}

std::string ReadTestData(const std::filesystem::path& name) {
  return platform::ReadFile(TestData(name)).value();
}

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "aurelith-XXXXXX";
  // mkdtemp writes the unique name over the X's in place, so the folder's path is known only
  // afterwards.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  _path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace test
