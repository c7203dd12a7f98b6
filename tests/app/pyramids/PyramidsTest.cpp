/*
 * Drives the pyramids on the globe through a whole simulated app: taps, typed intentions, the
 * locations panel and reloads of the location file. A typical test turns the globe to a pyramid,
 * taps its pixel, answers the intention popup, and then lets simulated time pass before it looks
 * at the beam, the hum and the list row. Since movements and sounds take time, the length of each
 * run is part of what is being checked. The last tests take the sound pool, the developer steps
 * and the parsing of location details by themselves.
 */
#include <algorithm>

#include "app/catalogue/IntentionManager.h"
#include "app/globe/CameraControl.h"
#include "app/pyramids/GotoLocationButton.h"
#include "app/pyramids/LocationInfo.h"
#include "app/pyramids/LocationReader.h"
#include "app/pyramids/Pyramid.h"
#include "app/pyramids/PyramidAudioPlayer.h"
#include "app/pyramids/PyramidDataLoader.h"
#include "app/pyramids/Pyramids.h"
#include "app/pyramids/SearchLocations.h"
#include "app/shell/MainLogic.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "platform/Files.h"
#include "scenes/Theme.h"
#include "support/Listening.h"
#include "support/Locations.h"
#include "support/Rig.h"

namespace aurelith {
namespace {

using test::Rig;
using testing::ElementsAre;

// A coarse step for stretches where only the outcome matters: 1.2 seconds take 24 frames.
constexpr float kLongFrame = 0.05f;

// Searches the current set on each call, so look a pyramid up again after a reload. A wrong name
// throws and fails the test at once.
Pyramid& Named(std::string_view name) {
  for (const auto& pyramid : Pyramids::Instance()._pyramids) {
    if (pyramid->Owner().Name() == name) return *pyramid;
  }
  throw std::invalid_argument("no such pyramid");
}

Vec2 PixelOf(const Vec3& world) { return Camera::Main()->WorldToScreen(world); }
Vec2 PixelOf(const Pyramid& pyramid) { return PixelOf(pyramid.Owner().Position()); }

long Hums() {
  const std::vector<std::string> clips = test::PlayingClips();
  return std::count(clips.begin(), clips.end(), "PyramidHum.ogg");
}

// Turns to the pyramid, zooms in and waits, so that the pixel computed for it afterwards can be
// tapped.
void Face(Rig& rig, const Pyramid& pyramid) {
  pyramid.GotoLocation();
  CameraControl::ZoomIn(155, 1, 0);
  rig.Run(1.2f, kLongFrame);
}

// Answers the popup. Settling first gives it time to appear, and an empty intention leaves the
// field untouched but still presses the button.
void Intend(Rig& rig, const std::string& intention) {
  rig.Settle();
  rig.Tap("Popup/Field 0");
  if (!intention.empty()) rig.Type(intention);
  rig.Tap("Set Intention");
}

// The file has to be written before the loader is told to update, as the loader gets no data
// through the call itself.
void Load(Rig& rig, const std::vector<PyramidData>& places) {
  platform::WriteFileAtomically(rig.DataFolder() / kLocationsFile, test::LocationsKml(places));
  PyramidDataLoader::Instance().UpdatePyramids();
}

TEST(Pyramids, MapMarkerAndCameraAgree) {
  Rig rig;
  const Mesh& globe = *Object::Find(MainLogic::kEarthName)->Need<MeshRenderer>().mesh;
  const PyramidData places[] = {
      {"Giza", 30, 31.1f}, {"Machu Picchu", -13.2f, -72.5f}, {"Uluru", -25.3f, 131}};
  for (const PyramidData& place : places) {
    SCOPED_TRACE(place.label);
    const Pyramid& pyramid = Named(place.label);
    const Vec3 position = pyramid.Owner().Position();
    // Both vectors have unit length, so 0.999 allows about 2.6 degrees between the pyramid's
    // forward axis and the line out from the globe's centre.
    EXPECT_GT(glm::dot(pyramid.Owner().Forward(), Normalized(position)), 0.999f);

    const auto& ground = globe.Vertices();
    const auto nearest = std::min_element(ground.begin(), ground.end(), [&](Vec3 a, Vec3 b) {
      return glm::distance(a, position) < glm::distance(b, position);
    });
    // The texture coordinate of the nearest ground vertex is turned back into degrees. Giza at 30,
    // 31.1 should find u near 0.586 and v near 0.333; the tolerance of 3 degrees leaves room for
    // the spacing of the vertices.
    const Vec2 onMap = globe.Uvs()[nearest - ground.begin()];
    EXPECT_NEAR(onMap.x * 360 - 180, place.longitude, 3);
    EXPECT_NEAR(90 - onMap.y * 180, place.latitude, 3);

    Face(rig, pyramid);
    rig.Run(5, 0.25f);
    const Vec2 pixel = PixelOf(pyramid);
    EXPECT_LT(glm::distance(pixel, Screen::Size() / 2.0f), 2);
    // Screen y grows upwards, so a point one unit further up in the world must appear higher:
    // north is at the top.
    EXPECT_GT(PixelOf(position + kUp).y, pixel.y + 5);
  }
  Face(rig, Named("Giza"));
  EXPECT_GT(PixelOf(Named("Persepolis")).x, PixelOf(Named("Giza")).x) << "east is to the right";
}

TEST(Pyramids, ATapOpensOneAndAnotherClosesIt) {
  Rig rig;
  Pyramid& giza = Named("Giza");
  Face(rig, giza);
  const Vec3 rest = giza._topPyramid->LocalPosition();
  EXPECT_EQ(giza._topPyramid->GetAllBelow<LineRenderer>().size(), 8U);

  // A tap 18 pixels beside the centre still counts. It brings up the popup, and the pyramid stays
  // at rest until the intention is set.
  rig.TapAt(PixelOf(giza) + Vec2{18, 0});
  EXPECT_TRUE(giza.IsAtRest());
  Intend(rig, "Calm");
  // Opening goes in stages: after 0.7 seconds the top has begun to rise, but the beam and the hum
  // come later.
  rig.Run(0.7f);
  EXPECT_GT(giza._topPyramid->LocalPosition().y, rest.y);
  EXPECT_FALSE(giza._beam->IsShown());
  EXPECT_EQ(Hums(), 0);
  rig.Run(1.5f);
  EXPECT_GT(giza._beam->Need<LineRenderer>().positions[0].z, 1500);
  EXPECT_EQ(Hums(), 1);
  EXPECT_TRUE(rig.Sees("GIZA"));

  // The first tap starts the closing and the second arrives while it is still under way. If that
  // one counted, the pyramid would be active again.
  rig.TapAt(PixelOf(giza));
  rig.TapAt(PixelOf(giza));
  EXPECT_FALSE(giza.IsActive()) << "a closing pyramid ignores a tap";
  ASSERT_TRUE(rig.RunUntil([&] { return giza.IsAtRest(); }, 1.1f));
  EXPECT_EQ(giza._topPyramid->LocalPosition(), rest);
  EXPECT_FALSE(IntentionManager::IsIntentionSet());
  EXPECT_FALSE(rig.Sees("GIZA"));

  // Opened again while its beam is still on the way in.
  giza.ActivateGo();
  rig.Run(0.5f);
  EXPECT_EQ(Hums(), 0);
  rig.Run(2);
  EXPECT_TRUE(giza._beam->IsShown());

  // Hiding the set in the middle of a closing must not freeze it half open; it still has to come
  // to rest in silence.
  giza.Activate(false);
  MainLogic::HidePyramids();
  rig.Run(3, kLongFrame);
  EXPECT_TRUE(giza.IsAtRest());
  EXPECT_FALSE(giza._beam->IsShown());
  EXPECT_EQ(Hums(), 0);
}

TEST(Pyramids, NeitherTheGlobeNorAPanelLetsATapThrough) {
  Rig rig({.start = test::RigOptions::Start::SkipIntro});
  // Both lie on the equator, 160 degrees apart, so when Near faces the camera the globe itself
  // covers Far. The second tap aims at Near, but the open panel is in the way.
  Load(rig, {{"Near", 0, 20, 1, "A"}, {"Far", 0, -140, 1, "A"}});
  Face(rig, Named("Near"));
  rig.TapAt(PixelOf(Named("Far")));
  rig.OpenMenu("Locations");
  rig.TapAt(PixelOf(Named("Near")));
  rig.Settle();
  EXPECT_FALSE(rig.Sees("Please Set an Intention"));
}

TEST(Pyramids, TheListIsSortedAndItsRowsWorkForASetLoadedWhileHidden) {
  Rig rig({.start = test::RigOptions::Start::SkipIntro});
  MainLogic::HidePyramids();
  // The set is loaded at half size and then restored. The position checked below must be the
  // full-size one, so the parent's scale during loading may not leak into it.
  Pyramids::Instance().Owner().SetLocalScale(0.5f);
  Load(rig, {{"Zenith", 10, 90, 3, "Ruby"},
             {"Éden", 40, 0, 7, "Ruby"},
             {"Unlisted", 0, 0, 1, "Master"},
             {"Oasis", -40, 0, 1, "amber"}});
  Pyramids::Instance().Owner().SetLocalScale(1);
  Pyramid& zenith = Named("Zenith");
  EXPECT_NEAR(zenith.Owner().Position().x, 42.35f, 0.01f);

  rig.OpenMenu("Locations");
  std::vector<std::string> rows;
  for (const Object* group : SearchLocations::Instance()._contentPanel->Owner().Children()) {
    for (const Object* row : group->FindBelow("Body")->Children()) rows.push_back(row->Name());
  }
  // Case is ignored, or "Ruby" would come before "amber", and É sorts with E, so Éden precedes
  // Zenith. The Master group stands last despite its letter, with a row called Master in place of
  // the location's own name.
  EXPECT_THAT(rows, ElementsAre("Oasis", "Éden", "Zenith", "Master"));
  const GotoLocationButton& row = *zenith._buttonRef;
  EXPECT_EQ(row._buttonHighlight->color, Theme::kAmethyst * 0.7f);

  rig.Tap("Locations Panel/Ruby");
  rig.Settle();
  rig.Tap("Locations Panel/Zenith");
  // A single pyramid opens even with no intention typed, unlike Activate All.
  Intend(rig, "");
  rig.Run(2.5f, kLongFrame);
  EXPECT_EQ(row._buttonImage->color, kWhite);
  EXPECT_EQ(row._buttonHighlight->color, Theme::kAmethyst);
  EXPECT_FALSE(rig.Sees("LOCATIONS")) << "on a phone the panel makes way";
  EXPECT_LT(glm::distance(PixelOf(zenith), Screen::Size() / 2.0f), 2);

  // The row's colour and the beam are checked without running a frame, so both must change within
  // this call.
  Pyramids::DeactivatePyramids();
  EXPECT_EQ(row._buttonImage->color, Theme::kAmethyst);
  EXPECT_FALSE(zenith._beam->IsShown());

  // Shown at last, they take their colours and answer taps on the globe.
  MainLogic::ShowPyramids();
  Pyramid& oasis = Named("Oasis");
  Face(rig, oasis);
  // The two expected colours differ, so one colour shared by the whole set would not pass.
  for (const auto& [pyramid, colour] :
       {std::pair<Pyramid*, Color>{&zenith, Theme::kAmethyst}, {&oasis, Theme::kRuby}}) {
    const auto edges = pyramid->_topPyramid->GetAllBelow<LineRenderer>();
    ASSERT_EQ(edges.size(), 8U);
    EXPECT_EQ(edges.front()->startColor, colour);
  }
  rig.TapAt(PixelOf(oasis));
  Intend(rig, "Rest");
  rig.Run(2.5f, kLongFrame);
  EXPECT_TRUE(oasis.IsActive());
  EXPECT_TRUE(oasis._beam->IsShown());
}

TEST(Pyramids, ActivateAllInsistsOnAnIntentionAndOneSwitchEndsThemAll) {
  test::FakeDevice monitor;
  // A wide screen has room for the panel beside the globe, which the last check of the panel
  // relies on.
  monitor.screenSize = {1920, 1080};
  Rig rig({.stage = {.device = monitor}});
  rig.OpenMenu("Locations");
  rig.Tap("Activate All");
  // The empty answer is refused and the popup stays usable, so the second attempt can fill it in.
  Intend(rig, "");
  EXPECT_EQ(Pyramids::ActiveCount(), 0U);
  Intend(rig, "Peace");
  rig.Run(2, kLongFrame);
  EXPECT_EQ(Pyramids::ActiveCount(), Pyramids::Instance()._pyramids.size());
  // Every pyramid is active, yet the number of hums stops at the pool's limit.
  EXPECT_EQ(Hums(), PyramidAudioPlayer::Instance()._maxPyramidsPlaying);
  EXPECT_TRUE(rig.Sees("LOCATIONS")) << "beside the globe the panel stays";

  // The media player does both within one fade.
  Pyramids::DeactivatePyramids();
  // Enabling the sounds straight after the switch-off must not bring back hums that are still
  // fading.
  Pyramids::EnablePyramidSounds();
  rig.Settle();
  EXPECT_EQ(Hums(), 0);
  EXPECT_TRUE(Named("Uluru").IsAtRest());
  EXPECT_FALSE(IntentionManager::IsIntentionSet());
}

TEST(Pyramids, AReloadLeavesNothingOfThoseThatWereOpenOrClosing) {
  Rig rig({.start = test::RigOptions::Start::SkipIntro});
  const std::vector<PyramidData> places = test::SpreadLocations(3);
  Load(rig, places);
  for (const auto& pyramid : Pyramids::Instance()._pyramids) pyramid->ActivateGo();
  rig.Run(2, kLongFrame);
  // At the reload two pyramids are open and one is half a second into closing. Anything kept from
  // them would push the counts below above 1.
  Named("Place 1").Activate(false);
  rig.Run(0.5f, kLongFrame);

  Load(rig, places);
  Named("Place 2").ActivateGo();
  rig.Run(3, kLongFrame);
  EXPECT_EQ(Pyramids::ActiveCount(), 1U);
  EXPECT_EQ(Hums(), 1);
}

TEST(Pyramids, TheMasterWaitsForATouchOnTheGlobe) {
  Rig rig;
  Face(rig, Named("Raiatea"));
  rig.OpenMenu("Locations");
  rig.Tap("Place Master");
  rig.Run(3, kLongFrame);
  // This tap does not place the master: the prompt is still there afterwards.
  rig.TapAt({500, 120});
  EXPECT_TRUE(rig.Sees("Touch the globe"));

  const Vec2 ocean{200, 400};
  rig.TapAt(ocean);
  const Object& master = Named("Master").Owner();
  EXPECT_LT(glm::distance(PixelOf(master.Position()), ocean), 1);
  EXPECT_GT(glm::dot(master.Forward(), Normalized(master.Position())), 0.999f);
  EXPECT_FALSE(rig.Sees("Touch the globe"));
}

TEST(PyramidAudioPlayer, CountsSoundsBeyondItsPoolAndRevivesAFadingSource) {
  test::Stage stage;
  test::AddSoundPlayers();
  Build([] {
    auto& pool = Object::Create("Pool").Add<PyramidAudioPlayer>();
    pool._maxPyramidsPlaying = 2;
    pool._pyramidSound = "PyramidHum";
  });
  // Runs the steps back to back, then allows half a second for fades before counting what is
  // heard.
  const auto humsAfter = [&](std::initializer_list<void (*)()> steps) {
    for (const auto step : steps) step();
    stage.Run(0.5f);
    return Hums();
  };
  constexpr auto kPlay = &PyramidAudioPlayer::PlayPyramidSound;
  constexpr auto kStop = &PyramidAudioPlayer::StopPlaying;
  // With two sources the wanted count runs 0, 3, 2, 1, 2. The first stop must not push it below
  // zero: from -1 the three plays would reach only 2, and the next stop would leave one hum. The
  // last pair stops a source and wants it back before it has faded.
  EXPECT_EQ(humsAfter({kStop, kPlay, kPlay, kPlay}), 2);
  EXPECT_EQ(humsAfter({kStop}), 2);
  EXPECT_EQ(humsAfter({kStop, kPlay}), 2);

  Pyramids::DisablePyramidSounds();
  stage.Run(0.5f);
  const auto sources = PyramidAudioPlayer::Instance().Owner().GetAllBelow<AudioPlayer>();
  EXPECT_EQ(sources[0]->Volume(), 0);
  EXPECT_EQ(sources[1]->Volume(), 1);
  EXPECT_EQ(humsAfter({kStop}), 1);
  EXPECT_EQ(humsAfter({kStop}), 0);
}

TEST(Pyramids, DeveloperStepsPlaceAndDrawFromAConvertedFile) {
  Rig rig({.start = test::RigOptions::Start::SkipIntro});
  Pyramids& set = Pyramids::Instance();
  const auto convert = [&](const std::string& kml) {
    platform::WriteFileAtomically(Pyramids::getPersistentPath(set.kmlFileName), kml);
    set.ConvertKMLToXMLDoc();
  };
  // The two ends differ only in the sign of the middle number, so flipping it at the far end makes
  // them meet.
  convert("<kml>\n<Placemark>0,100,0 0,-100,0</Placemark>\n</kml>");
  set.GenerateLinesFromXML();
  const auto& arc = set.Owner().FindChild("Line ")->Need<LineRenderer>().positions;
  EXPECT_LT(glm::distance(arc.front(), arc.back()), 0.01f) << "the far latitude is flipped";

  convert(test::LocationsKml(test::SpreadLocations(3)));
  set.GeneratePyramids();
  EXPECT_EQ(set._pyramids.size(), 3U);
  // Pyramids made by this step get no row in the list, so code using them must allow for an empty
  // button reference.
  EXPECT_FALSE(Named("Place 1")._buttonRef);
}

TEST(LocationInfo, TakesTheMembersThatItKnows) {
  // The fraction is cut off, turning -13.5 into -13, and a value of the wrong type leaves its
  // member at 0. JSON that is not an object throws.
  const auto info = LocationInfo::CreateFromJSON(R"({"city":"Cusco","lat":-13.5,"lon":"west"})");
  EXPECT_EQ(std::tie(info.city, info.lat, info.lon), std::tuple("Cusco", -13, 0.0f));
  EXPECT_ANY_THROW(LocationInfo::CreateFromJSON("[1]"));
}

}  // namespace
}  // namespace aurelith
