/*
 * Draws whole frames and checks the colour of chosen pixels. A test sets up a small scene, calls
 * Look for a picture and reads it through SeenAt, which finds the pixel where the camera sees a
 * point of the world. Comparing pictures before and after one change shows the effect of that
 * change alone. The last tests count the device's resources and errors instead.
 */
#include "engine/render/FrameRenderer.h"
#include "engine/render/Graphics.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MobileBloom.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/Shapes.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/Near.h"
#include "support/RenderProps.h"
#include "support/Stage.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0};

class Frames : public testing::Test {
 protected:
  Frames() {
    // With a black sky and no bloom, light in a picture comes only from what the test has added.
    Sky::SetCurrent(std::make_shared<Sky>(Sky{kBlack, kBlack, kBlack, kBlack, 0, 0}));
    profile.bloomEnabled = false;
  }

  Color SeenAt(const Picture& picture, Vec3 world) const {
    const glm::ivec2 pixel{camera.WorldToScreen(world)};
    // Screen positions count upwards from the bottom, but the rows of a picture count down from
    // the top.
    return picture.At(pixel.x, picture.height - 1 - pixel.y);
  }

  // The camera and the profile below are made from this stage, so their order matters.
  test::Stage stage{{.drawing = Drawing::OnRequest}};
  Camera& camera = test::AddCamera(155);
  PostProfile& profile = *camera.Owner().Need<PostProcessing>().profile;
};

TEST_F(Frames, TheGlobeShowsItsMapTheRightWayRoundAndHidesWhatIsBehindIt) {
  const auto place = [](float latitude, float longitude) {
    // Latitude and longitude 0 face the camera. Latitude 90 turns that point to the top, and
    // longitude 90 turns it to the right.
    return Euler(latitude, -longitude, 0) * -kForward * test::kGlobeRadius;
  };
  test::AddGlobe();
  test::AddLine({{-80, 0, 50}, {80, 0, 50}}, 3, kRed);
  Object& sun = Object::Create("Sun");
  sun.Add<Light>();
  const Picture day = stage.Look();
  const Color sahara = SeenAt(day, place(24, 27));
  EXPECT_GT(sahara.r, sahara.b + 0.1f);
  // The last point lies at the height of the red line, so it also shows that the globe covers the
  // line.
  for (const Vec3& ocean : {place(24, -35), place(-24, -15), place(0, -15)}) {
    EXPECT_GT(SeenAt(day, ocean).b, SeenAt(day, ocean).r + 0.15f);
  }
  EXPECT_GT(SeenAt(day, {64, 0, 50}).r, 0.9f);

  sun.SetRotation(Euler(0, 180, 0));
  // The night side is dark but not black.
  EXPECT_THAT(SeenAt(stage.Look(), place(24, 27)).g,
              testing::AllOf(testing::Gt(0.1f), testing::Lt(0.35f)));
}

/// The map's deepest seas are its darkest blues, in blocks of its compression. Where the globe's
/// shading jumps between them, their edges show as steps.
TEST_F(Frames, TheGlobeShadesItsSeasGentlyFromTheDarkestBlueUp) {
  Object& globe = test::AddGlobe();
  // From aside, so that its glint lies elsewhere.
  Object& sun = Object::Create("Sun");
  sun.Add<Light>();
  sun.SetRotation(Euler(30, 40, 0));
  const Vec3 facing = -kForward * test::kGlobeRadius;
  const auto seenOfMapBlue = [&](int blue) {
    Picture map = Picture::Blank(8, 4);
    for (std::size_t pixel = 0; pixel < map.pixels.size(); pixel += 4) {
      map.pixels[pixel + 2] = static_cast<std::uint8_t>(blue);
      map.pixels[pixel + 3] = 255;  // no city lights
    }
    // A new texture for each shade; only the blue of the map differs between pictures.
    globe.Need<MeshRenderer>().material->texture = std::make_shared<Texture>(map, kMapOptions);
    return SeenAt(stage.Look(), facing).b;
  };

  // A step of the map never more than doubles on the screen, as it does not in the brighter seas.
  constexpr int kBlues[] = {0, 4, 8, 12, 16, 20, 24, 32, 48, 64};
  float before = seenOfMapBlue(kBlues[0]);
  EXPECT_GT(before, 0.2f) << "the darkest water is blue too";
  for (std::size_t i = 1; i < std::size(kBlues); ++i) {
    SCOPED_TRACE(kBlues[i]);
    const float seen = seenOfMapBlue(kBlues[i]);
    const float mapStep = static_cast<float>(kBlues[i] - kBlues[i - 1]) / 255;
    EXPECT_GE(seen, before);
    // From 0 to 4 the map rises by 4 / 255, so the screen may rise by 9 / 255. The extra 1 / 255
    // allows for rounding in the picture.
    EXPECT_LE(seen - before, 2 * mapStep + 1.0f / 255);
    before = seen;
  }
}

TEST_F(Frames, ALineCarriesLightInProportionToItsWidthEvenBelowAPixel) {
  LineRenderer& line = test::AddLine({{-3, -50, 0}, {3, 50, 0}}, 1, kWhite);
  // Measures one unit at the line's depth, so that widths can be given in pixels.
  const float pixelsPerUnit = camera.WorldToScreen(kRight).x - camera.WorldToScreen({}).x;
  for (const float pixels : {0.4f, 1.0f, 6.0f}) {
    line.SetWidth(pixels / pixelsPerUnit);
    const Picture picture = stage.Look();
    for (int y = 400; y < 420; ++y) {
      float light = 0;
      for (int x = 250; x < 290; ++x) light += picture.At(x, y).g;
      // The light of a row adds up to the width: 6 pixels give about 6, and 0.4 gives 0.4 rather
      // than one full pixel. The slant of the line moves it across the pixels from row to row.
      EXPECT_NEAR(light / pixels, 1, 0.15f);
    }
  }
}

TEST_F(Frames, OnlyWhatGlowsBloomsAndTheRadiusSetsHowFar) {
  const auto material = Material::Create(Shader::Glow, kRed);
  test::AddMesh(Shapes::Quad({10, 10}), material);
  const auto glowAt = [&](float x) { return SeenAt(stage.Look(), {x, 0, 0}).r; };
  // The quad ends at 5, so any light at 6 or 15 has spread there.
  EXPECT_LT(glowAt(6), 0.01f);

  camera.Owner().Add<MobileBloom>();
  EXPECT_GT(glowAt(6), 0.1f);
  EXPECT_LT(glowAt(15), 0.01f);

  profile.bloomEnabled = true;
  profile.bloom.radius = 6;
  EXPECT_GT(glowAt(15), 0.03f);

  // Same colour, and both blooms are still on, so only the shader makes the difference.
  material->shader = Shader::Unlit;
  EXPECT_LT(glowAt(6), 0.01f);
}

TEST_F(Frames, TheForegroundMeasuresInInterfaceUnitsAndCoversTheWorld) {
  stage.device.screenSize = {800, 480};
  Graphics::SetQualityLevel(1);
  stage.Frame();
  test::AddMesh(Shapes::Box(Vec3{100}), Material::Create(Shader::Unlit, {0, 1, 0}))
      .material->blendMode = BlendMode::Opaque;
  auto& square =
      test::AddMesh(Shapes::Quad({100, 100}), Material::Create(Shader::Unlit, kRed), {100, 200, 0});
  square.Owner().SetLayer(Layer::Foreground);

  const Picture picture = stage.Look();
  // An interface unit is half a pixel here, so the square's right edge at 150 units lies 75 pixels
  // from the centre, at 475. Pixel 472 is inside it and 478 outside.
  EXPECT_THAT(picture.At(472, 118), test::Near(kRed, 0.05f));
  EXPECT_GT(picture.At(478, 118).g, 0.3f);
  // A capture of the camera leaves the foreground out, so the world shows at the same pixel.
  EXPECT_GT(FrameRenderer::Current().Capture(camera, 800, 480).At(472, 118).g, 0.3f);
}

TEST_F(Frames, AFlareSetsBehindTheGlobeAndAFlashCoversEverything) {
  Object& globe =
      test::AddMesh(Shapes::Sphere(10), Material::Create(Shader::Globe, kBlack)).Owner();
  Object::Create("Sun").Add<LensFlare>().Owner().SetPosition({0, 0, 500});
  // This point is beside the globe, not behind it: once the flare's source is covered, its glow
  // has to go as well.
  EXPECT_LT(SeenAt(stage.Look(), {13, 0, 0}).r, 0.01f);
  globe.Hide();
  EXPECT_GT(SeenAt(stage.Look(), {13, 0, 0}).r, 0.2f);

  test::AddMesh(nullptr, Material::Create(Shader::Flash)).material->SetFloat("_Blend", 0.5f);
  EXPECT_NEAR(stage.Look().At(0, 0).b, 0.5f, 0.01f);
}

// The world is not drawn where an opaque panel hides it, which must not show anywhere else.
TEST_F(Frames, WhatShowsBesideAnOpaquePanelIsAsWithoutIt) {
  camera.Owner().Add<MobileBloom>();
  // The lines run on beneath the panel, and the bloom spreads their light, so leaving out too much
  // there would show beside it.
  for (const float y : {-60.0f, 0.0f, 60.0f}) test::AddLine({{-80, y, 0}, {80, y, 0}}, 2, kRed);
  const Picture open = stage.Look();

  Rect& panel = Object::Create("Canvas").Add<Canvas>().Area().AddChild("Panel");
  panel.Dock(Anchor::kLeft, 300).Add<Image>(Color{0, 0, 1});
  const Picture covered = stage.Look();
  int compared = 0;
  for (int y = 0; y < open.height; y += 8) {
    EXPECT_THAT(covered.At(150, y), test::Near(Color{0, 0, 1}, 0.01f)) << y;
    for (int x = 300; x < open.width; x += 8, ++compared) {
      EXPECT_THAT(covered.At(x, y), test::Near(open.At(x, y), 0.02f)) << x << ", " << y;
    }
  }
  // Makes sure that the loops compared something, and the next line that there was a bright line
  // to compare.
  EXPECT_GT(compared, 3000);
  EXPECT_GT(open.At(500, open.height / 2).r, 0.5f);
}

TEST_F(Frames, ChangesReachTheDeviceAndItsCopiesGoWithTheirOwners) {
  auto& ball = test::AddMesh(Shapes::Sphere(20), Material::Create(Shader::Unlit));
  ball.material->texture = std::make_shared<Texture>(Picture::Blank(1, 1, 1));
  EXPECT_LT(SeenAt(stage.Look(), {30, 0, 0}).g, 0.01f);

  // The point at 30 turns bright only if both changes arrive: the white pixel, and the sphere
  // grown from 20 to 40.
  ball.material->texture->Write(0, 0, {1, 1, 1, {255}});
  ball.mesh->SetVertices(Shapes::Sphere(40)->Vertices());
  EXPECT_GT(SeenAt(stage.Look(), {30, 0, 0}).g, 0.99f);

  const int inUse = FrameRenderer::Current().Stats().resources;
  ball.Owner().Destroy();
  // The object is freed after the frame, and the next picture lets the renderer drop its copies.
  stage.Frame();
  stage.Look();

  // One texture, and a mesh's two buffers and their layout.
  EXPECT_EQ(FrameRenderer::Current().Stats().resources, inUse - 4);
}

TEST(FrameRenderer, LoadsMapsOverSeveralFramesAndPreparesEveryShaderWithoutAnError) {
  test::Stage stage({.drawing = Drawing::EveryFrame});
  stage.device.screenSize = {54, 96};
  auto& profile = *test::AddCamera(155).Owner().Need<PostProcessing>().profile;
  // Replaces the whole bloom setting, so fields not named here go back to their defaults.
  profile.bloom = {.antiFlicker = false,
                   .lensDirtTexture = std::make_shared<Texture>(Picture::Blank(2, 2))};
  Texture& map = *test::AddGlobe().Need<MeshRenderer>().material->texture;
  // With decoding out of the way, what is still missing after one frame is the upload, which is
  // spread over several.
  map.WaitForDecoding();
  stage.Frame();
  EXPECT_FALSE(map.IsReady());
  stage.Frames(40);
  EXPECT_TRUE(map.IsReady());
  EXPECT_EQ(FrameRenderer::Current().Stats().errors, 0);
}

}  // namespace
}  // namespace engine
