#include <array>

#include <CLI/CLI.hpp>

#include "platform/Files.h"
#include "tour/Visitor.h"

// The walks are written as tests, so whatever would fail a test fails the tour: a control that
// cannot be reached, a logged exception, a graphics error.
int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);

  tour::Album& album = tour::Album::Current();
  album.folder = platform::ProgramFolder().parent_path() / "tour";
  std::array size{album.size.width, album.size.height};

  CLI::App parser("Saves a picture of every screen and every activation scene.", "aurelith_tour");
  parser.add_option("--window", size, "The size of the pictures")
      ->type_name("WxH")
      ->delimiter('x')
      ->check(CLI::Range(100, engine::Picture::kMaxSide));
  parser.add_option("folder", album.folder, "Where they go");
  CLI11_PARSE(parser, argc, argv);

  album.size = {size[0], size[1]};
  std::filesystem::create_directories(album.folder);
  return RUN_ALL_TESTS();
}
