#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "support/Stage.h"

namespace engine {
namespace {

const Picture kTwoPixels{2, 1, 4, {255, 0, 0, 128, 1, 2, 3, 255}};

TEST(Picture, SurvivesEncoding) {
  EXPECT_EQ(Picture::Decode(kTwoPixels.EncodePng()).value().pixels, kTwoPixels.pixels);
  EXPECT_EQ(Picture::Decode(kTwoPixels.EncodePng(false)).value().At(0, 0), (Color{1, 0, 0, 1}));
}

TEST(Picture, RefusesDamagedAndAbsurdFiles) {
  const std::string png = kTwoPixels.EncodePng();
  const std::string tooWide = Picture{9000, 1, 1, std::vector<std::uint8_t>(9000)}.EncodePng();
  for (const std::string& bytes :
       {std::string(), std::string("<html>"), png.substr(0, 45), tooWide}) {
    EXPECT_FALSE(Picture::Decode(bytes));
  }
}

TEST(Texture, AFileThatCannotBeReadIsLoggedAndDoesNotKeepAnyoneWaiting) {
  test::Stage stage;
  const auto missing = stage.DataFolder() / "missing.jpg";
  const auto texture = LoadGlobeMapAsync(missing, missing);
  texture->WaitForDecoding();
  EXPECT_TRUE(texture->IsReady());
  EXPECT_EQ(stage.Logged("missing.jpg"), 1);
}

}  // namespace
}  // namespace engine
