/*
 * Opens the activation panels through the menu as a user would and checks which rows they show,
 * where these lie and what a tap on them does. The tests with a rig go through the whole app, some
 * with a small catalogue of their own. The last one needs only a stage and a loader, which reads a
 * saved catalogue, draws scanner candidates from it and writes the voice texts out.
 */
#include <set>

#include "app/catalogue/ActivationDataLoader.h"
#include "app/globe/CameraControl.h"
#include "app/shell/MainLogic.h"
#include "engine/ui/Rect.h"
#include "platform/Files.h"
#include "support/Activations.h"

namespace aurelith {
namespace {

using test::Rig;
using test::TapActivation;
using testing::ElementsAre;

constexpr const char* kEmptyNote = "No activations have arrived yet.";

TEST(ActivationPanels, AMenuThatArrivesWhileItsPanelIsOpenShowsItsTitlesAndRows) {
  // Each row tests one rule: Deep has a sub-group, Gift is a light packet, Unlisted lacks the
  // final x and must not appear, and Warm belongs to a group that stays closed.
  test::RigOptions options = test::WithCatalogue(std::string(test::kShortCatalogueHeader) +
                                                 "Deep,Low,Turquoise,Base,Frequency,,,x\n"
                                                 "Gift,,Turquoise,None,LightPacket,,,x\n"
                                                 "Plain,,Turquoise,None,Frequency,,,x\n"
                                                 "Unlisted,,Turquoise,None,Frequency,,,\n"
                                                 "Warm,,Ruby,None,Frequency,,,x\n");
  options.start = test::RigOptions::Start::SkipIntro;
  Rig rig(options);
  rig.OpenMenu("Activations");
  EXPECT_TRUE(rig.Sees(kEmptyNote));

  ActivationDataLoader& loader = ActivationDataLoader::Instance();
  // The panel is already open and shows the note, so the rows have to reach it without its being
  // opened again.
  loader.UpdateData();
  rig.FinishRequests();
  rig.Tap("Turquoise/Header");
  rig.Settle();
  rig.Tap("Base/Header");
  rig.Settle();
  // Plain stands before the sub-group although Deep comes first in the catalogue, and Gift is
  // represented by the Light Packets entry.
  EXPECT_THAT(rig.VisibleTexts(), ElementsAre("ACTIVATIONS", "Ruby", "Turquoise", "Plain", "Base",
                                              "Deep\n<size=80%>Low</size>", "Light Packets"));

  // A sub-group is inset on the left only, and the group around it has grown with it.
  const Box plain = rig.Find("Plain/Background").ScreenBounds();
  const Box deep = rig.Find("Deep/Background").ScreenBounds();
  EXPECT_EQ(deep.Size(), Vec2(plain.Size().x - 24, 100));
  // With equal right edges, the 24 units of missing width must all be on the left.
  EXPECT_EQ(deep.max.x, plain.max.x);
  EXPECT_EQ(rig.Find("Deep/More").ScreenBounds().max.x, plain.max.x);
  EXPECT_TRUE(rig.CanTap("Turquoise/Light Packets"));

  // Filling the menu again builds it with its groups closed, so only the group titles remain.
  loader.PopulateUI();
  rig.Frame();
  EXPECT_THAT(rig.VisibleTexts(), ElementsAre("ACTIVATIONS", "Ruby", "Turquoise"));
}

TEST(ActivationPanels, TheSideButtonDescribesARowOrHandsItToThePlaylists) {
  Rig rig;
  const ActivationPtr record = ActivationDataLoader::GetActivationDataFromName("Still Water");
  TapActivation(rig, {"Turquoise", "Still Water/More"});
  rig.Tap("Description");
  rig.Settle();
  EXPECT_TRUE(rig.Sees(record->Description));
  rig.Tap("OK");
  rig.Tap("Still Water/More");
  rig.Tap("Add to Playlist");
  EXPECT_EQ(ActivationDataLoader::Instance()._addToPlaylistSlot->_activationData, record);
  // Neither choice of the side button may start the activation.
  EXPECT_TRUE(MainLogic::AtEarth());
}

TEST(ActivationPanels, TheTwoShortListsPlayTheirOwnRows) {
  Rig rig;
  for (const auto& [panel, row] :
       {std::pair{"Dudorov Chronos", "Golden Hour"}, {"Vizeriva Riruvizav", "Silver Thread"}}) {
    // On the second pass the first activation has not been stopped, so the menu must also open
    // while one is playing.
    rig.OpenMenu(panel);
    EXPECT_FALSE(rig.Sees(kEmptyNote));
    EXPECT_FALSE(rig.Sees("Ember"));
    rig.Tap(fmt::format("{} Panel/{}", panel, row));
    rig.Settle();
    test::SetIntention(rig);
    EXPECT_EQ(rig.Voice(), fmt::format("{}_voiceText.ogg", row));
    // A panel whose row was played has to be gone.
    EXPECT_FALSE(rig.CanTap(fmt::format("{} Panel/Close", panel)));
  }
}

TEST(ActivationPanels, LightPacketsAreReadAboutAndStartNothing) {
  Rig rig;
  rig.OpenMenu("Light Packets");
  rig.Tap("For Others/Collapse");
  EXPECT_FALSE(rig.Sees("Hearth Light"));
  rig.Tap("For Others/Expand");
  rig.Tap("Hearth Light/Information");
  rig.Settle();
  EXPECT_TRUE(rig.Sees("A small warmth to pass on."));
  rig.Tap("OK");

  const Vec2 besideThePanel{500, 480};
  const float distance = CameraControl::GetDistance();
  // The same three notches at the same point are used twice. With the panel open the camera must
  // stay within 1 unit; once it is closed they must bring it more than 5 units closer.
  rig.Wheel(3, besideThePanel);
  rig.Settle();
  EXPECT_NEAR(CameraControl::GetDistance(), distance, 1);

  rig.Tap("Hearth Light");
  rig.Settle();
  EXPECT_FALSE(rig.Sees("Hearth Light"));
  EXPECT_TRUE(MainLogic::AtEarth());
  rig.Wheel(3, besideThePanel);
  rig.Settle();
  EXPECT_LT(CameraControl::GetDistance(), distance - 5);
}

TEST(ActivationDataLoader, PicksCandidatesAndExportsTheVoiceTexts) {
  const test::TempFolder folder;
  // An empty asset folder, so that the scene asked for below can't be found.
  std::filesystem::create_directory(folder / "assets");
  // Both x and X mark a scanner candidate, which makes One and Four the only two. Nothing is
  // marked for the location scanner.
  platform::WriteFileAtomically(folder / "Activations.csv",
                                "Name,Voice,DezevozScanner,LocationScanner\n"
                                "One,Hello,x,\nTwo,Null,,\nThree,,,\nFour,\"Slow, now\",X,\n");
  test::Stage stage({.dataFolder = folder.Path(), .assetsFolder = folder / "assets"});
  auto& loader = Object::Create("Catalogue").Add<ActivationDataLoader>();
  loader.UpdateActivationsFromSavedData();

  std::set<std::string> picked;
  // If both are equally likely, the chance that 40 draws miss one of them is 2 in 2^40.
  for (int i = 0; i < 40; ++i) {
    picked.insert(loader.DezevozFrequencyByIndex(loader.DezevozAIFrequencyIndex())->Name);
  }
  EXPECT_THAT(picked, ElementsAre("Four", "One"));
  // Without candidates the index is still 0, so an index alone doesn't prove that there is a
  // record; looking it up throws.
  EXPECT_EQ(loader.RandomLocationAIFrequencyIndex(), 0);
  EXPECT_THROW(loader.LocationFrequencyByIndex(0), std::out_of_range);
  EXPECT_FALSE(loader.LoadActivationFromAssetBundle("StarGate"));

  loader.WriteVoiceFile();
  // Texts that are empty or read Null are left out, the others keep the catalogue's order, and the
  // quoted comma survives.
  EXPECT_EQ(platform::ReadFile(folder / "TevixAssetSync/Data/ActivationVoiceText.txt"),
            "One_voiceText:Hello\nFour_voiceText:Slow, now\n");
}

}  // namespace
}  // namespace aurelith
