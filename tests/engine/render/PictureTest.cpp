/*
 * Checks that pictures survive encoding, that bad files are refused without harm, and that a
 * texture whose file is missing still finishes loading.
 */
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "support/Mutator.h"
#include "support/Stage.h"

namespace engine {
namespace {

const Picture kTwoPixels{2, 1, 4, {255, 0, 0, 128, 1, 2, 3, 255}};

TEST(Picture, SurvivesEncoding) {
  EXPECT_EQ(Picture::Decode(kTwoPixels.EncodePng()).value().pixels, kTwoPixels.pixels);
  // Encoding without alpha drops the 128, so the pixel comes back opaque.
  EXPECT_EQ(Picture::Decode(kTwoPixels.EncodePng(false)).value().At(0, 0), (Color{1, 0, 0, 1}));
}

TEST(Picture, RefusesDamagedAndAbsurdFiles) {
  const std::string png = kTwoPixels.EncodePng();
  const std::string tooWide = Picture{9000, 1, 1, std::vector<std::uint8_t>(9000)}.EncodePng();
  // Forty-five bytes hold the PNG signature and header but break off in the data after them. The
  // wide picture is undamaged, so its refusal rests on its size.
  for (const std::string& bytes :
       {std::string(), std::string("<html>"), png.substr(0, 45), tooWide}) {
    EXPECT_FALSE(Picture::Decode(bytes));
  }
}

TEST(Picture, MutatedFilesAreDecodedWholeOrRefused) {
  for (const char* name :
       {"rainbow.png", "rainbow-palette.png", "rainbow.jpg", "rainbow-progressive.jpg"}) {
    SCOPED_TRACE(name);
    // The list names PNG chunks and JPEG markers, as the files cover both formats.
    test::Mutator mutator(test::ReadTestData(std::string("pictures/") + name),
                          {"IDAT", "PLTE", "tRNS", "\xff\xc0", "\xff\xc4", "\xff\xda"});
    const auto outcome = mutator.Feed(500, [](const std::string& bytes) {
      const auto picture = Picture::Decode(bytes);
      // Throwing is how the callback reports a refusal to the mutator.
      if (!picture) throw std::runtime_error("refused");
      EXPECT_LE(picture->width * picture->height, Picture::kMaxPixels);
      EXPECT_EQ(std::ssize(picture->pixels), picture->width * picture->height * picture->channels);
    });
    // Both counts must be above zero, or the mutations would have exercised only one of the two
    // outcomes.
    EXPECT_GT(outcome.accepted, 0);
    EXPECT_GT(outcome.refused, 0);
  }
}

TEST(Texture, AFileThatCannotBeReadIsLoggedAndDoesNotKeepAnyoneWaiting) {
  test::Stage stage;
  const auto missing = stage.DataFolder() / "missing.jpg";
  const auto texture = LoadGlobeMapAsync(missing, missing);
  texture->WaitForDecoding();
  // Ready means that waiting is over, not that loading succeeded.
  EXPECT_TRUE(texture->IsReady());
  EXPECT_EQ(stage.Logged("missing.jpg"), 1);
}

}  // namespace
}  // namespace engine
