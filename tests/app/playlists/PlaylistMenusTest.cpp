/*
 * Works the playlist menus of a whole running app by tapping, typing and reading the screen, then
 * checks the stored playlists and the tone that plays. The small helpers chain the taps for
 * creating, filling and unfolding a playlist and let the screen settle before the next step. Some
 * tests put playlists straight into the store instead, and repopulate or open the menu to show
 * them. The last test compares the included playlists with the catalogue and sends them through an
 * export and a load.
 */
#include "app/catalogue/ActivationDataLoader.h"
#include "app/playlists/Playlists.h"
#include "app/playlists/PlaylistsManager.h"
#include "app/shell/MainLogic.h"
#include "engine/core/Input.h"
#include "platform/Files.h"
#include "support/Rig.h"

namespace aurelith {
namespace {

using test::Rig;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr auto kSkipIntro = test::RigOptions::Start::SkipIntro;

void Create(Rig& rig, const std::string& name) {
  rig.Tap("NEW PLAYLIST");
  rig.Settle();
  rig.Type(name);
  rig.Tap("Popup/CREATE");
  rig.Settle();
}

/// With the activation's row in view.
void AskWhereToAdd(Rig& rig, const std::string& activation) {
  rig.Tap(activation + "/More");
  rig.Tap("Popup/Button 0");
  rig.Settle();
}

void Add(Rig& rig, const std::string& activation, const std::string& playlist) {
  // Leaves the popup open with the choice of playlists, which the next tap relies on. The
  // activation's row has to be in view here too.
  AskWhereToAdd(rig, activation);
  rig.Tap("Playlist Popup/" + playlist);
  rig.Settle();
}

void Unfold(Rig& rig, const std::string& playlist) {
  rig.Tap("Playlists Panel/" + playlist + "/Arrow");
  rig.Settle();
}

std::vector<std::string> Names(const PlaylistList& playlists) {
  std::vector<std::string> names;
  for (const PlaylistPtr& playlist : playlists) names.push_back(playlist->_name.Text());
  return names;
}

TEST(PlaylistMenus, WhatAPersonGathersIsThereInTheNextRunAndPlays) {
  const test::TempFolder folder;
  // The folder belongs to the test and not to a rig, so it survives the first rig and hands its
  // contents to the second.
  const test::RigOptions options{.stage = {.dataFolder = folder.Path()}};
  {
    // This rig is gone at the end of the block. What the second rig knows of the playlists can
    // therefore come only from the folder.
    Rig rig(options);
    rig.OpenMenu("Dudorov Chronos");
    AskWhereToAdd(rig, "Golden Hour");
    EXPECT_TRUE(rig.Sees("no playlist of your own yet"));
    rig.Tap("Playlist Popup/Close");
    rig.Tap("Dudorov Chronos Panel/Close");

    rig.OpenMenu("Playlists");
    for (const char* name : {"Evening", "Mistake", ""}) Create(rig, name);
    Unfold(rig, "Mistake");
    // Deleted before anything is added, so the next run must list just the two others, in the
    // order in which they were made.
    rig.Tap("Mistake/Delete");
    rig.Tap("Playlists Panel/Close");

    rig.OpenMenu("Dudorov Chronos");
    Add(rig, "Golden Hour", "Evening");
    Add(rig, "Slow Orbit", "Evening");
    // Golden Hour goes into two playlists, so that the second run can check whether both still
    // share one record.
    Add(rig, "Golden Hour", "Untitled");
    EXPECT_FALSE(rig.Sees("ADD TO PLAYLIST"));
  }

  Rig rig(options);
  const PlaylistList& own = Playlists::GetUserPlaylists();
  ASSERT_THAT(Names(own), ElementsAre("Evening", ""));
  const ActivationPlaylistData& first = own[0]->_activationPlaylistDatas.at(0);
  EXPECT_EQ(first._time, 333);
  // Compares the pointers and not the contents: the two playlists must hold the same record after
  // loading, not equal copies.
  EXPECT_EQ(first._activationData, own[1]->_activationPlaylistDatas.at(0)._activationData);

  rig.OpenMenu("Playlists");
  Unfold(rig, "Evening");
  EXPECT_THAT(rig.VisibleTexts(),
              IsSupersetOf({"Golden Hour", "Slow Orbit", "2 activations · 11 min"}));
  rig.Tap("Evening/Play");
  rig.Run(3, 0.1f);
  EXPECT_FALSE(rig.Sees("Your Playlists"));
  EXPECT_EQ(rig.Tone(), "Tones/GoldenHour.ogg");
  // Next moves on to the second entry, Previous returns to the first, and Stop silences the tone
  // and brings the user back to Earth.
  for (const auto& [control, tone] : {std::pair{"Next", "Tones/SlowOrbit.ogg"},
                                      {"Previous", "Tones/GoldenHour.ogg"},
                                      {"Stop", ""}}) {
    rig.Tap(control);
    rig.Run(3, 0.1f);
    EXPECT_EQ(rig.Tone(), tone);
  }
  EXPECT_TRUE(MainLogic::AtEarth());
}

TEST(PlaylistMenus, AnUnreadableFileLeavesTheBuiltInPlaylistsWhichNeedNoCatalogue) {
  const test::TempFolder folder;
  platform::WriteFileAtomically(folder.Path() / Playlists::kUserFile, "not a stream");
  Rig rig({.stage = {.dataFolder = folder.Path()}, .start = kSkipIntro});
  rig.OpenMenu("Playlists");
  const std::vector<std::string> texts = rig.VisibleTexts();
  const auto top = std::find(texts.begin(), texts.end(), "Your Playlists");
  // Without the heading, top would be the end of the list, and the range of six below would run
  // past it. The assertion ends the test before that.
  ASSERT_GE(texts.end() - top, 6);
  EXPECT_THAT(std::vector(top, top + 6),
              ElementsAre("Your Playlists", "NEW PLAYLIST", "Included Playlists", "First Steps",
                          "Among the Stars", "Toward Sleep"));

  Unfold(rig, "Toward Sleep");
  EXPECT_TRUE(rig.Sees("Deep Rest"));
  EXPECT_FALSE(rig.CanTap("Toward Sleep/Delete"));

  // The setting shows once the panel is populated again, hence the explicit call.
  Playlists::Instance()._createYourOwnPlaylists = false;
  PlaylistsManager::sPopulatePlaylists();
  rig.Frames(2);
  EXPECT_FALSE(rig.Sees("NEW PLAYLIST"));

  rig.Tap("Toward Sleep/Play");
  rig.Run(3, 0.1f);
  EXPECT_EQ(rig.Tone(), "Tones/FireflyGrove.ogg");
}

TEST(PlaylistMenus, ManyPlaylistsScrollInThePopupAndAnEmptyOneEndsAtOnce) {
  Rig rig;
  // Forty rows are more than the popup shows at once, so List 39, the last, has to be scrolled to.
  for (int i = 0; i < 40; ++i) {
    Playlists::GetUserPlaylists().push_back(std::make_shared<Playlist>(fmt::format("List {}", i)));
  }
  rig.OpenMenu("Dudorov Chronos");
  Add(rig, "Slow Orbit", "List 39");
  // Reads the file back to show that the tap saved the whole list: index 39 exists and holds its
  // one entry.
  const PlaylistList saved = Playlists::DeserializeSimple(Playlists::kUserFile);
  EXPECT_EQ(saved.at(39)->_activationPlaylistDatas.size(), 1u);

  rig.Tap("Dudorov Chronos Panel/Close");
  rig.OpenMenu("Playlists");
  // List 38 was never given an entry, so playing it has to lead straight back to Earth with no
  // tone.
  rig.Tap("List 38/Play");
  rig.Run(2, 0.1f);
  EXPECT_TRUE(MainLogic::AtEarth() && rig.CanTap("Menu Tab"));
  EXPECT_EQ(rig.Tone(), "");
}

TEST(PlaylistMenus, AGroupSaysTrulyHowLongItLasts) {
  Rig rig;
  const auto add = [](const char* name, std::initializer_list<float> seconds) {
    auto playlist = std::make_shared<Playlist>(name);
    for (const float each : seconds) {
      playlist->AddActivation(ActivationDataLoader::GetActivationDataFromName("Golden Hour"), each);
    }
    Playlists::GetUserPlaylists().push_back(std::move(playlist));
  };
  add("Breath", {21});
  // 60 and 90 seconds add up to 150, or two and a half minutes, which is shown as 3 min. The 21
  // seconds of the other playlist stay in seconds, as they are less than a minute.
  add("Pause", {60, 90});
  // The playlists were added without going through the menu, so its rows have to be built again.
  PlaylistsManager::sPopulatePlaylists();
  rig.OpenMenu("Playlists");
  Unfold(rig, "Breath");
  Unfold(rig, "Pause");
  EXPECT_THAT(rig.VisibleTexts(), IsSupersetOf({"1 activation · 21 sec", "2 activations · 3 min"}));
}

TEST(IncludedPlaylists, AgreeWithTheCatalogueAndCanBeExportedAndLoaded) {
  Rig rig;
  // Gathers the fields in which an included record must agree with the catalogue. They are
  // compared by value, so the two may be separate objects.
  const auto played = [](const ActivationData& record) {
    return std::tuple(record.MainGroup.Text(), record.Tags.Text(), record.Audio.Text(),
                      record.Scene.Text(), record.Text.Text(), record.VolumeAdjustment);
  };
  const PlaylistList& included = Playlists::GetIncludedPlaylists();
  for (const PlaylistPtr& playlist : included) {
    for (const ActivationPlaylistData& entry : playlist->_activationPlaylistDatas) {
      const std::string& name = entry._activationData->Name.Text();
      const ActivationPtr listed = ActivationDataLoader::GetActivationDataFromName(name);
      ASSERT_TRUE(listed) << name;
      EXPECT_EQ(played(*entry._activationData), played(*listed));
    }
  }

  Playlists& store = Playlists::Instance();
  // Changes the catalogue's record only. UpdateVolumes has to carry the new value over to the
  // included playlists, and it is looked for after the export has been loaded.
  ActivationDataLoader::GetActivationDataFromName("Ember")->VolumeAdjustment = 0.25f;
  store.UpdateVolumes();
  PlaylistsManager::ShowAddToPlaylistPopup(
      ActivationDataLoader::GetActivationDataFromName("Low Tide"));
  rig.PressKey(Key::S);
  // The export goes to a file of its own and must not create the user's.
  EXPECT_FALSE(platform::FileExists(rig.DataFolder() / Playlists::kUserFile));

  // The first file replaces the user's playlists with the exported ones. The second doesn't exist,
  // and loading it must leave those in place.
  for (const char* file : {Playlists::kExportFile, "missing.bin"}) {
    store.StartRoutine(store.cLoadPlaylist(file));
    rig.FinishRequests();
    rig.Frame();
    ASSERT_EQ(Names(Playlists::GetUserPlaylists()), Names(included));
  }
  const auto& entries = Playlists::GetUserPlaylists()[0]->_activationPlaylistDatas;
  EXPECT_EQ(entries.front()._activationData->VolumeAdjustment, 0.25f);
  EXPECT_EQ(entries.back()._activationData->Name, "Low Tide");
  EXPECT_EQ(entries.back()._time, 300);
}

}  // namespace
}  // namespace aurelith
