/*
 * Walks through the app's screens, one test for each area, and photographs them on the way. Every
 * test starts with a new visitor, so the walks do not depend on each other, but the steps within
 * one do: what an early step opens or creates, later ones use. A tap through Use waits for the
 * screen to settle, while Linger gives time to what keeps moving. Since a blank picture or a
 * control out of reach is a failure, each stop is a check too. Picture names must be unique across
 * the tests, as they share one folder.
 */
#include <fmt/format.h>

#include "app/globe/CameraControl.h"
#include "support/Activations.h"
#include "tour/Visitor.h"

namespace tour {
namespace {

/// A control, and the picture of what it opens.
struct Stop {
  const char* control;
  const char* picture;
};

// Returns soon after the result shows, or gives up after 60 simulated seconds. A timeout is
// recorded as a failure but does not end the walk, so the next picture still shows where the scan
// stood.
void AwaitScanResult(Visitor& visitor) {
  constexpr float kLongestScan = 60;
  EXPECT_TRUE(visitor.RunUntil([&] { return visitor.Sees("SCANNING COMPLETE"); }, kLongestScan));
  visitor.Linger(4);
}

TEST(Tour, Arrival) {
  // Starts at the intro so that the walk can photograph it and then pass it by itself.
  Visitor visitor({.start = test::RigOptions::Start::AtIntro});
  visitor.AwaitEarthScene();
  visitor.Linger(6);
  visitor.Photograph("intro");
  visitor.PassIntro();
  visitor.Photograph("earth");

  visitor.Use("Messages Button");
  visitor.Photograph("card-messages");
  visitor.Use("Messages Card/Face");
  visitor.Photograph("popup-message");
  visitor.Use("Popup/OK");
  visitor.Use("Top Bar/Moon");
  visitor.Photograph("card-moon");
  visitor.Use("Top Bar/Scanner");
  visitor.Photograph("card-scanners");
  visitor.Use("Top Bar/Scanner");

  visitor.Use("Menu Tab");
  visitor.Photograph("menu");
}

TEST(Tour, Panels) {
  Visitor visitor;
  // Only the first entry names its type, from which the list's type is deduced; the others convert
  // to it. The row's text also gives the panel's name, so "Dudorov Chronos" is closed by "Dudorov
  // Chronos Panel/Close".
  for (const auto& [row, picture] : {Stop{"Dudorov Chronos", "panel-dudorov-chronos"},
                                     {"Vizeriva Riruvizav", "panel-vizeriva-riruvizav"}}) {
    visitor.OpenMenu(row);
    visitor.Photograph(picture);
    visitor.Use(fmt::format("{} Panel/Close", row));
  }

  visitor.OpenMenu("Light Packets");
  visitor.Photograph("panel-light-packets");
  visitor.Use("Hearth Light/Information");
  visitor.Photograph("popup-light-packet");
  visitor.Use("Popup/OK");
  visitor.Use("Light Packets Panel/Close");

  visitor.OpenMenu("Wisdom Keepers");
  visitor.Use("Tovan/Header");
  visitor.Photograph("panel-wisdom-keepers");
  visitor.Use("Tovan/Face");
  visitor.Photograph("popup-wisdom");
  visitor.Use("Popup/Close");
  visitor.Use("Wisdom Keepers Panel/Close");

  visitor.OpenMenu("Information");
  visitor.Photograph("panel-information");
  visitor.Use("Tabs/TUTORIAL");
  visitor.Photograph("panel-tutorial");
  visitor.Use("Information Panel/Close");

  visitor.OpenMenu("Settings");
  visitor.Photograph("panel-settings");
  visitor.Use("Privacy policy");
  visitor.Photograph("popup-privacy");
}

TEST(Tour, ActivationsAndPlaylists) {
  Visitor visitor;
  visitor.OpenMenu("Playlists");
  visitor.Use("NEW PLAYLIST");
  // Later steps find the playlist by this name, in the popup that adds to it and in the panel that
  // lists it.
  visitor.Type("Evening");
  visitor.Photograph("popup-new-playlist");
  visitor.Use("Popup/CREATE");
  visitor.Use("Playlists Panel/Close");

  test::TapActivation(visitor, {"Turquoise", "Body Balancing"});
  visitor.Photograph("panel-activations");
  visitor.Use("Still Water/More");
  visitor.Photograph("popup-activation-options");
  visitor.Use("Popup/Add to Playlist");
  visitor.Photograph("popup-add-to-playlist");
  // Fills the new playlist, so that it has an entry to show when it is unfolded below.
  visitor.Use("Playlist Popup/Evening");

  // The row itself starts the activation, where its "More" above opened the options.
  visitor.Use("Activations Panel/Still Water");
  visitor.Photograph("popup-intention");
  test::SetIntention(visitor, "Let go of the day");
  visitor.Linger(5);
  visitor.Photograph("playing-activation");
  visitor.Use("Media Bar/Stop");

  visitor.OpenMenu("Playlists");
  // Both playlists are unfolded before the one picture, the supplied and the new.
  visitor.Use("Playlists Panel/First Steps/Arrow");
  visitor.Use("Playlists Panel/Evening/Arrow");
  visitor.Photograph("panel-playlists");
  visitor.Use("First Steps/Play");
  visitor.Use("Media Bar/Next");
  visitor.Linger(5);
  visitor.Photograph("playing-playlist");
}

TEST(Tour, Pyramids) {
  Visitor visitor;
  visitor.OpenMenu("Locations");
  visitor.Use("Locations Panel/Africa");
  visitor.Photograph("panel-locations");
  visitor.Use("Locations Panel/Giza");
  test::SetIntention(visitor, "Calm for everyone I meet today");
  visitor.Linger(3);
  // It stays where there is room for it beside the globe.
  if (visitor.CanTap("Locations Panel/Close")) visitor.Use("Locations Panel/Close");
  visitor.Photograph("earth-one-pyramid");

  visitor.Use("Scan Location");
  // Short enough to catch the scan while it runs. The wait for its result comes after the picture.
  visitor.Linger(5);
  visitor.Photograph("location-scan");
  AwaitScanResult(visitor);
  visitor.Photograph("location-scan-complete");
  visitor.Use("PROCEED");
  visitor.Linger(3);
  EXPECT_TRUE(visitor.CanTap("Media Bar/Next"));
  visitor.Photograph("playing-location");

  visitor.OpenMenu("Locations");
  visitor.Use("Place Master");
  visitor.Photograph("earth-place-master");
}

TEST(Tour, AllPyramids) {
  Visitor visitor;
  visitor.OpenMenu("Locations");
  visitor.Use("Activate All");
  test::SetIntention(visitor, "Peace all around the world");
  visitor.Linger(20);
  visitor.Photograph("earth-all-pyramids");
}

/// The darkest waters of the map, the deep Atlantic and the trench off Puerto Rico, from as near as
/// a pinch goes, by day and by night.
TEST(Tour, SeasUpClose) {
  using aurelith::CameraControl;
  Visitor visitor;
  // These static calls act on the camera of the running scene, so the visitor has to exist first.
  CameraControl::LookAtLatLong(28, -64);
  // Asking for the camera's own minimum keeps the picture at the closest view if that limit
  // changes.
  CameraControl::ZoomIn(CameraControl::Instance()._minCameraDistance, 1, 0);
  visitor.Linger(3);
  visitor.Photograph("earth-closest-atlantic");

  // The day turns on until the sea off Brazil lies in the middle of the night, by its cities.
  constexpr float kNightLongitude = -38;
  // The Sun's forward direction is the way its light travels, so it points to the side of the
  // globe where it is midnight. It has to be read before the turn.
  const engine::Vec3 away = engine::Object::Find("Sun")->Forward();
  // Turns that direction into a longitude: light along -z gives 0 degrees, along +x 90.
  const float midnight = glm::degrees(std::atan2(away.x, -away.z));
  // The turn is the gap between the two longitudes: from midnight at 0 it is 0 - (-38) = 38
  // degrees, from 90 it is 128. Turning about the world's vertical axis leaves the Sun's height
  // over the equator as it was.
  engine::Object::Find("Day")->Rotate(engine::kUp, midnight - kNightLongitude,
                                      engine::Space::World);
  // Only the place changes here; the night picture relies on the zoom set above.
  CameraControl::LookAtLatLong(-1, kNightLongitude);
  visitor.Linger(3);
  visitor.Photograph("earth-closest-atlantic-night");
}

TEST(Tour, Scanners) {
  Visitor visitor;
  visitor.Use("Top Bar/Scanner");
  visitor.Use("Earth Scan");
  visitor.Photograph("popup-earth-scan");
  visitor.Use("Popup/PROCEED");
  visitor.Linger(4);
  visitor.Photograph("earth-scan");
  // The first scan is left unfinished, and its screen has to go before the top bar is used again.
  // Only the second is followed to its result.
  visitor.Use("Scanner Screen/Close");

  visitor.Use("Top Bar/Scanner");
  visitor.Use("Frequency Scan");
  visitor.Linger(8);
  visitor.Photograph("frequency-scan");
  AwaitScanResult(visitor);
  visitor.Photograph("frequency-scan-complete");
}

TEST(Tour, SideBar) {
  Visitor visitor;
  // Every entry opens from the side bar and is closed by a control called "Close", so a new row
  // needs both to fit this loop.
  for (const auto& [row, picture] : {Stop{"Earth resonance", "card-resonance"},
                                     {"Notice board", "card-notice-board"},
                                     {"About Solvarin", "popup-solvarin"},
                                     {"Join the Lightworkers", "form-sign-up"},
                                     {"Join Solvarin", "form-solvarin"},
                                     {"Master Level", "form-master-level"},
                                     {"Contact us", "form-contact"},
                                     {"Beta log", "panel-beta-log"}}) {
    visitor.OpenFromSidebar(row);
    visitor.Photograph(picture);
    visitor.Use("Close");
  }
  // The bar itself comes last, because nothing closes it again.
  visitor.Use("Side Bar Button");
  visitor.Photograph("side-bar");
  visitor.Use("Side Bar/Developer");
  visitor.Photograph("side-bar-developer");
}

TEST(Tour, ThanksToTheTesters) {
  Visitor visitor;
  // Sixteen simulated minutes are 960 seconds, which at a quarter of a second each take 3840
  // frames instead of 57600 at the usual rate.
  visitor.Run(16 * 60, /*frameTime=*/0.25f);
  EXPECT_TRUE(visitor.Sees("Thank you for being a part"));
  visitor.Photograph("popup-beta-thanks");
}

TEST(Tour, UpdateNotice) {
  // The answer is scripted during preparation, so that it is in place when the app asks for its
  // versions. All three platforms get 99, so it does not matter which column is read.
  Visitor visitor({.prepare = [](test::TestServer& server, aurelith::Settings&) {
    server.Answer("/VersionsNew.csv",
                  "iosVersion,androidVersion,desktopVersion,Required\n"
                  "99,99,99,yes\n");
  }});
  EXPECT_TRUE(visitor.Sees("UPDATE REQUIRED"));
  visitor.Photograph("popup-update-required");
}

}  // namespace
}  // namespace tour
