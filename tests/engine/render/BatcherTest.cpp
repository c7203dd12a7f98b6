/*
 * Checks what the batcher makes of the renderers in view: how many batches, in which order and
 * with which vertices. Collect gathers one layer as the fixture's camera sees it, and the tests
 * read the batches right after. The last tests cover what this relies on, namely reports of
 * entering the view, materials of a renderer's own and the camera's rays.
 */
#include "engine/core/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/Shapes.h"
#include "support/Near.h"
#include "support/RenderProps.h"
#include "support/Stage.h"

namespace engine {
namespace {

class Batching : public testing::Test {
 protected:
  // Returns a view of the batcher's batches, so read it before collecting again.
  std::span<const Batch* const> Collect(Layer layer = Layer::World) {
    batcher.Collect(layer, camera.ViewFor(Screen::Size()));
    return batcher.Batches();
  }

  test::Stage stage;
  Camera& camera = test::AddCamera(155);
  Batcher batcher;
};

TEST_F(Batching, HundredsOfMarkersWithMaterialsOfTheirOwnTakeThreeDrawCalls) {
  test::AddMarkers(100);
  EXPECT_EQ(Collect().size(), 3);
}

TEST_F(Batching, BlendedMeshesAreDrawnFromBackToFront) {
  // Neither this order nor its reverse runs from back to front, so only real sorting gives 20, 0,
  // -20.
  for (const float z : {0.0f, 20.0f, -20.0f}) {
    test::AddMesh(Shapes::Quad(), Material::Create(Shader::Unlit), {0, 0, z});
  }
  const auto& vertices = Collect().front()->vertices;
  EXPECT_EQ(vertices.front().position.z, 20);
  EXPECT_EQ(vertices.back().position.z, -20);
}

TEST_F(Batching, WhatTheGlobeHidesIsLeftOutOnlyWhileItIsThere) {
  test::AddLine({{-5, 0, 50}, {5, 0, 50}}, 1, kWhite);
  auto& globe = test::AddMesh(Shapes::Sphere(test::kGlobeRadius), Material::Create(Shader::Globe));
  Collect();
  ASSERT_EQ(Collect().size(), 1);
  globe.Owner().Hide();
  ASSERT_EQ(Collect().size(), 1);
  // There is one batch with the globe and one without it, so only its kind tells that the line has
  // come back.
  EXPECT_EQ(Collect().front()->kind, Batch::Kind::Line);
}

TEST_F(Batching, DegenerateLinesLeaveOnlyFiniteVertices) {
  const Vec3 eye = camera.Owner().Position();
  // Too few points, repeated ones, a way there and back, a NaN, and lines that run through the
  // camera or away behind it.
  const std::vector<std::vector<Vec3>> lines{{},
                                             {kUp},
                                             {kUp, kUp, kUp},
                                             {kUp, eye, -kUp},
                                             {kUp, kRight, kUp},
                                             {kUp, Vec3{NAN}},
                                             {eye, eye * 2.0f}};
  for (const auto& points : lines) {
    for (const bool loop : {false, true}) test::AddLine(points, 1, kWhite).loop = loop;
  }
  for (const MeshVertex& vertex : Collect().front()->vertices) {
    // Comparing with NaN is false, so this catches NaN as well as vertices flung far away.
    EXPECT_LT(glm::length(vertex.position), 100);
  }
}

TEST_F(Batching, ALayerHoldsForWhatIsPutBelowItLater) {
  Object& front = Object::Create("Front");
  front.SetLayer(Layer::Foreground);
  Object& line = test::AddLine({-kUp, kUp}, 1, kWhite).Owner();
  EXPECT_EQ(Collect(Layer::World).size(), 1);
  // The group was added after the layer was set and the line was built outside it, yet both take
  // the layer of the object above them.
  line.SetParent(&front.AddChild("Group"));
  EXPECT_EQ(Collect(Layer::World).size(), 0);
  EXPECT_EQ(Collect(Layer::Foreground).size(), 1);
}

TEST_F(Batching, ARendererReportsEnteringAndLeavingTheView) {
  auto& renderer = test::AddMesh(Shapes::Box(), nullptr);
  std::vector<bool> reports;
  renderer.ViewChanged().Add({renderer, [&](bool inView) { reports.push_back(inView); }});
  // Only a change is reported. One of the moves to 40 and 60 changes nothing, so the four moves
  // and the hiding give four reports.
  for (const float x : {0.0f, 40.0f, 60.0f, 0.0f}) {
    renderer.Owner().SetPosition({x, 0, 0});
    stage.Frame();
  }
  renderer.Owner().Hide();
  EXPECT_THAT(reports, testing::ElementsAre(true, false, true, false));
}

TEST_F(Batching, AnOwnMaterialIsCopiedOnce) {
  const auto shared = Material::Create(Shader::Glow);
  auto& renderer = test::AddMesh(nullptr, shared);
  const auto own = renderer.OwnMaterial();
  own->SetColor("_Color", kBlack);
  EXPECT_EQ(renderer.OwnMaterial(), own);
  EXPECT_EQ(shared->color, kWhite);
}

TEST_F(Batching, TheCameraWidensItsViewOnANarrowScreenAndItsRaysAgree) {
  const auto degreesOff = [&](Vec2 size, Vec2 pixel) {
    return glm::degrees(std::acos(camera.ViewFor(size).ScreenPointToRay(pixel).direction.z));
  };
  EXPECT_NEAR(degreesOff({1000, 500}, {500, 500}), 30, 0.01);
  // A vertical field of 60 degrees would leave only atan(0.3 * tan 30), or 9.8 degrees, to each
  // side of this screen. The view is widened until it is 18.
  EXPECT_NEAR(degreesOff({300, 1000}, {300, 500}), 18, 0.01);

  camera.Owner().SetRotation(Euler(10, 20, 30));
  const Vec2 pixel{100, 700};
  EXPECT_THAT(Vec2{camera.WorldToScreen(camera.ScreenPointToRay(pixel).At(50))},
              test::Near(pixel, 0.01f));
}

}  // namespace
}  // namespace engine
