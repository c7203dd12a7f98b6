/*
 * One large JSON scene is used to check how the loader repeats, varies, shares and connects what
 * it describes, and is then damaged in bulk to check that the loader either refuses a text or
 * yields a scene that runs. Mistakes surface as a SceneError that names the field, and a refused
 * scene must leave no objects in the world. The world is shared within a test, so the loops clear
 * it between scenes. The last test checks the line figures by themselves.
 */
#include "engine/assets/Figures.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "support/Mutator.h"
#include "support/Near.h"
#include "support/SceneText.h"
#include "support/Stage.h"

namespace engine {
namespace {

using test::Near;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SceneFile : public testing::Test {
 protected:
  test::Stage stage;
  const std::string everything = test::ReadTestData("Everything.json");
};

TEST_F(SceneFile, CopiesAreTurnedVariedAndReferToTheirOwnParts) {
  const Object& scene = test::MakeScene(everything);
  stage.Frame();

  // Each copy is a quarter turn further round {1, 2, 3}: up 10, then -10 on x, then down 10, then
  // 10 on x.
  const Vec3 places[] = {{0, 10, 0}, {-10, 0, 0}, {0, -10, 0}, {10, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    const Object& petal = scene.Child(i);
    const auto& line = petal.Need<LineRenderer>();
    EXPECT_THAT(petal.Position(), Near(Vec3{1, 2, 3} + places[i]));
    EXPECT_EQ(petal.Tag(), i % 2 ? "odd" : "even");
    EXPECT_TRUE(line.loop && !line.useWorldSpace);
    ASSERT_EQ(line.positions.size(), 8);
    // The third point varies with the copy, from 1 on x in the first to 4 in the fourth. Both it
    // and the child's place are local, so the turning of the petal does not show in them.
    EXPECT_THAT(line.positions[2], Near(Vec3{i + 1, 0, 0}));
    EXPECT_THAT(petal.Child(0).LocalPosition(), Near(Vec3{0, 0, 5}));
  }
  EXPECT_THAT(scene.Child(6).LocalPosition(), Near(Vec3{2, 0, 2}));
  EXPECT_THAT(scene.Child(6).LocalScale(), Near(Vec3{0.25f}));
}

TEST_F(SceneFile, RecordsAreSharedWithinOneSceneUnlessTheyVary) {
  const Object& scene = test::MakeScene(everything);
  const Object& second = test::MakeScene(everything);
  stage.Frame();

  // These comparisons are of pointers. One material serves a line, a mesh below another petal and
  // the web, so a change to it shows on them together, but the second scene made from the same
  // text has its own.
  const auto glass = scene.Child(0).Need<LineRenderer>().material;
  EXPECT_EQ(glass->shader, Shader::Glass);
  EXPECT_THAT(glass->color, Near(Color{2, 0, 0, 0.251f}));
  EXPECT_EQ(scene.Child(3).Child(0).Need<MeshRenderer>().material, glass);
  EXPECT_EQ(scene.FindChild("Web")->Child(0).Need<LineRenderer>().material, glass);
  EXPECT_NE(second.Child(0).Need<LineRenderer>().material, glass);
  EXPECT_THAT(scene.Child(5).Need<MeshRenderer>().material->color, Near(Color{0.5f, 0.5f, 0.5f}));
}

TEST_F(SceneFile, EventsCallTheirOperations) {
  const Object& scene = test::MakeScene(everything);
  const Object& secret = *scene.FindChild("Secret");
  stage.Run(0.9f);
  EXPECT_FALSE(secret.IsShown());

  // The two runs add up to 2.2 seconds; at 0.9 the event had not yet come.
  stage.Run(1.3f);
  EXPECT_TRUE(secret.IsShown());
  EXPECT_THAT(secret.LocalScale(), Near(Vec3{3}));
  EXPECT_FALSE(scene.FindChild("Web")->IsShown());
}

TEST_F(SceneFile, AMistakeNamesItsFieldAndLeavesNothingBehind) {
  // Each row gives fields for the object "Bad" and a part of the message they must cause. Some
  // rows differ in which limit they meet: 1e999 overflows as a number, while 1e30 can be read but
  // is too large for the field. Others are small texts that multiply, such as 100 times 100 =
  // 10,000 objects against a limit of 5000, or a scale of 9 compounded over 50 copies.
  const std::pair<std::string, const char*> cases[] = {
      {R"("Spinner": {})", R"(children["Bad"].Spinner: there is no component)"},
      {R"("positon": 1)", "positon: there is no such field"},
      {R"("Trail": {"tim": 1})", "Trail.tim: there is no such field"},
      {R"("Trail": {"time": "long"})", "Trail.time: must be a number, not a text"},
      {R"("Trail": {"time": 1, "time": 2})", "Trail.time: is given twice"},
      {R"("Trail": {"time": 1e999})", "Trail.time: number overflow"},
      {R"("Trail": {"time": 1e30})", "Trail.time: is too large"},
      {R"("Trail": {"color": "#12345g"})", "Trail.color: must be a colour"},
      {R"("Trail": {"color": "$teal"})", R"(Trail.color: "$teal" is not defined)"},
      {R"("Trail": {"time": "$loop"})", "define.loop: is nested too deeply"},
      {R"("children": ["$nest"])", "define.nest"},
      {R"("scale": [1, 2])", "scale: must have 3 entries"},
      {R"("repeat": 1.5)", "repeat: must be a whole number"},
      {R"("repeat": {"count": 50, "scale": 9})", "repeat: grows too large"},
      {R"("repeat": 100, "children": [{"repeat": 100}])", "makes more than 5000 objects"},
      {R"("repeat": 999, "ParticleSystem": {"maxParticles": 9999})", "more than a scene can hold"},
      {R"("ParticleSystem": {"sprite": "Cloud"})", "is none of Round, Star, Halo"},
      {R"("LineRenderer": {"shape": "Polygon", "step": 0})", "step: must be 1 or more"},
      {R"("Spline": {"points": {"shape": "Cube"}})",
       "points: must be a shape that is drawn in one"},
      {R"("FairyMovement": {"target": "Nobody"})", R"(target: there is no object "Nobody")"},
      {R"("Spriteling": {"_particles": "First"})", "leads to no engine::ParticleSystem"},
      {R"("Timer": {"elapsed": ":Timer.Ring"})", R"(Timer has no "Ring")"},
      {R"("Timer": {"elapsed": ":Timer.SetEnabled"})", "SetEnabled takes an argument"},
      {R"("VantorPlexus": {"lineRendererTemplate": {"Trail": 1}})", "lineRendererTemplate.Trail"},
      {R"("scale": )" + std::string(99, '['), "is nested too deeply"},
  };
  // The definitions "loop" and "nest" refer to themselves. They stand in each scene, yet the rows
  // that do not use them fail with their own messages, so a definition is expanded on use.
  for (const auto& [fields, message] : cases) {
    // Woken, the sphere would log its resolution.
    const std::string json = R"({"define": {"loop": "$loop", "nest": {"children": ["$nest"]}},
      "children": [{"name": "First", "MeshRenderer": {}, "DynaSphere": {"nbLat": 0}},
                   {"name": "Bad", )" +
                             fields + "}]}";
    EXPECT_THAT([&] { test::MakeScene(json); }, ThrowsMessage<SceneError>(HasSubstr(message)));
    EXPECT_EQ(World::Current().ObjectCount(), 0) << fields;
    // A frame gives anything left over the chance to wake. The check after the loop then covers
    // the rows together.
    stage.Frame();
  }
  EXPECT_EQ(stage.Logged("resolution"), 0);
}

TEST_F(SceneFile, DamagedTextIsRefusedOrRuns) {
  // The fragments are pieces of JSON, so a damaged text can still parse and get as far as the
  // checks on fields, references and sizes.
  test::Mutator mutator(everything, {"9999", "-1", "0", "1e6", "1e-40", R"("repeat": 70,)",
                                     R"("like": "$line",)", "$", "[]", "{}", "null"});
  const auto outcome = mutator.Feed(3000, [&](const std::string& json) {
    // Without this the accepted scenes would pile up in one world and run together.
    World::Current().Clear();
    test::MakeScene(json);
    stage.Run(0.5f, 0.25f);
  });
  // A scene that has lost a reference is well formed; its component complains when it runs.
  stage.TakeExceptions();
  // The two bounds show that the damage was neither so heavy that nothing loads nor so light that
  // nothing is refused.
  EXPECT_GT(outcome.accepted, 10);
  EXPECT_GT(outcome.refused, 50);
}

TEST_F(SceneFile, AnyNumberMayBeExtreme) {
  constexpr char kDigits[] = "0123456789.";
  int ran = 0;
  // This finds runs of digits and points, also inside names and colours. A sign is not part of a
  // run, so replacing the 1.5 of -1.5 by -1 gives --1, which is refused. The text ends in a brace,
  // so a run always has an end.
  for (std::size_t at = 0; (at = everything.find_first_of(kDigits, at)) != std::string::npos;) {
    const std::size_t end = everything.find_first_not_of(kDigits, at);
    for (const char* number : {"0", "-1", "1e-40", "2000", "1e6", "-1e6"}) {
      World::Current().Clear();
      // A SceneError is a proper refusal; an exception of another type escapes and fails the test.
      try {
        test::MakeScene(everything.substr(0, at) + number + everything.substr(end));
        stage.Run(0.5f, 0.25f);
        ++ran;
      } catch (const SceneError&) {
        EXPECT_EQ(World::Current().ObjectCount(), 0);
      }
    }
    // The search goes on behind the run just replaced; without this step it would find the same
    // one for ever.
    at = end;
  }
  EXPECT_GT(ran, 100);
}

TEST(Figures, SolidsHaveAllTheirEdgesAndStarsAllTheirStrokes) {
  for (const auto& [solid, edges] : {std::pair{Solid::Tetrahedron, 6},
                                     {Solid::Cube, 12},
                                     {Solid::Octahedron, 12},
                                     {Solid::Dodecahedron, 30},
                                     {Solid::Icosahedron, 30}}) {
    const Figure figure = Figures::Edges(solid, 7);
    EXPECT_EQ(figure.size(), edges);
    // The size is the distance from the centre to a corner, not the length of an edge, so an
    // edge's second point lies 7 out for each solid.
    for (const Stroke& edge : figure) EXPECT_NEAR(glm::length(edge.points.at(1)), 7, 1e-3f);
  }
  // A step that shares no factor with the corner count visits them in one stroke, as 2 does with
  // 5. For 6 corners, 2 closes after three and leaves two triangles.
  EXPECT_EQ(Figures::Polygon(1, 5, 2).size(), 1);
  const Figure hexagram = Figures::Polygon(1, 6, 2);
  ASSERT_EQ(hexagram.size(), 2);
  // The second triangle starts at corner 1 and goes on to corner 1 + 2 = 3. At 60 degrees a corner
  // that is 180 degrees from the top, so it points straight down.
  EXPECT_THAT(hexagram[1].points.at(1), Near(-kUp));
}

}  // namespace
}  // namespace engine
