/*
 * Turns comma-separated text into lists of activation records, and records into a tree of menu
 * groups, then checks both. The Catalogue tests parse a table and compare the names in each list,
 * which Names joins in list order. The tree tests compare Outline's bracketed text, so one string
 * shows nesting and order together. One test also pins what a failed Parse leaves of an earlier
 * one.
 */
#include "app/catalogue/ActivationDataSO.h"
#include "app/catalogue/ActivationMenuTree.h"
#include "app/catalogue/Catalogue.h"
#include "support/Mutator.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

// The rows probe spelling. Only a small x in frequencyDone gets a row listed, so Capital never is,
// and Tone's large X under quenorBuildOnly does not hold it back as Private's small x does.
// Scanner marks count in either case. Type may be Frequency or frequency, but not Frequencies.
constexpr const char* kTable =
    "Name,Type,MainGroup,SubGroup,frequencyDone,quenorBuildOnly,Volume,DezevozScanner,"
    "LocationScanner\n"
    "Packet,LightPacket,Ruby,Protection,x,,,,\n"
    "Draft,lightpacket,Ruby,Protection,,,,,X\n"
    "Tone,Frequency,Ruby,None,x,X,0.25,x,\n"
    "\n"
    "Private,frequency,Ruby,None,x,x,,X,no\n"
    "Secret,lightpacket,Ruby,None,x,x,,,\n"
    "Capital,frequency,Ruby,None,X,,,,\n"
    "Plural,Frequencies,Ruby,None,x,,,,\n"
    "Tone,frequency,Emerald,\"One, two\",x,,,,\n";

std::string Names(const ActivationList& records) {
  std::string names;
  for (const auto& record : records) names += (names.empty() ? "" : " ") + record->Name.Text();
  return names;
}

// Nests sub groups inside their parent's brackets: Ruby with record i and a sub group DNA holding
// g and j gives [Ruby:i[DNA:g j]].
std::string Outline(const std::vector<ActivationMenuTree::Group>& groups) {
  std::string outline;
  for (const auto& group : groups) {
    outline += '[' + group.name + ':' + Names(group.activations) + Outline(group.subGroups) + ']';
  }
  return outline;
}

TEST(Catalogue, SortsRowsIntoItsLists) {
  Catalogue catalogue;
  catalogue.Parse(kTable, false);

  EXPECT_EQ(Names(catalogue._activationData),
            "Packet Draft Tone Private Secret Capital Plural Tone");
  // Frequencies come before light packets whatever the row order, so Packet, the table's first
  // row, is last.
  EXPECT_EQ(Names(catalogue.Listed()), "Tone Tone Packet");
  EXPECT_EQ(Names(catalogue._dezevozScannerActivations), "Tone Private");
  EXPECT_EQ(Names(catalogue._earthScannerActivations), "Draft");
  // Both rows say Protection in the table; Packet is done and moves to Light Packets, while Draft
  // is not done and stays.
  EXPECT_EQ(catalogue.GetActivationDataFromName("Packet")->SubGroup, "Light Packets");
  EXPECT_EQ(catalogue.GetActivationDataFromName("Draft")->SubGroup, "Protection");
  EXPECT_EQ(catalogue.GetActivationDataFromName("Tone"), catalogue._frequencyActivations[0]);
  EXPECT_EQ(catalogue.GetActivationDataFromName("tone"), nullptr);

  catalogue.Parse(kTable, true);
  EXPECT_EQ(Names(catalogue.Listed()), "Tone Private Tone Packet Secret");
}

TEST(Catalogue, ReadsVolumesWithAPointOnEveryDevice) {
  test::Stage stage({.locale = "fr_FR"});
  Catalogue catalogue;
  // An empty cell means full volume, 1, but a table without the column leaves 0. The quotes keep
  // 0,5 in one cell.
  catalogue.Parse("Name,Volume\nFull,\nPoint,0.25\nComma,\"0,5\"", false);
  EXPECT_EQ(catalogue._activationData.at(0)->VolumeAdjustment, 1);
  EXPECT_EQ(catalogue._activationData.at(1)->VolumeAdjustment, 0.25);
  EXPECT_EQ(catalogue._activationData.at(2)->VolumeAdjustment, 0.5);

  catalogue.Parse("Name\nNo column", false);
  EXPECT_EQ(catalogue._activationData.at(0)->VolumeAdjustment, 0);
}

TEST(Catalogue, ABadRowKeepsTheRowsBeforeItAndTheEarlierScannerLists) {
  test::Stage stage;
  Catalogue catalogue;
  catalogue.Parse(kTable, false);

  // Bad stops the read before Late. By then the listed records are already cleared, while the
  // scanner lists still hold those of the earlier table.
  EXPECT_THROW(catalogue.Parse("Name,Volume\nGood,1\nBad,loud\nLate,1", false), std::runtime_error);

  EXPECT_EQ(Names(catalogue._activationData), "Good");
  EXPECT_EQ(Names(catalogue.Listed()), "");
  EXPECT_EQ(Names(catalogue._dezevozScannerActivations), "Tone Private");
}

TEST(Catalogue, SurvivesMutatedTables) {
  test::Stage stage;
  test::Mutator mutator(kTable, {",", "\"", "\n", "\r", "Volume", "1e99", "nan"});
  const auto outcome = mutator.Feed(2000, [](const std::string& table) {
    Catalogue catalogue;
    catalogue.Parse(table, true);
    BuildMenuTree(catalogue.Listed());
  });
  EXPECT_GT(outcome.accepted, 0);
  EXPECT_GT(outcome.refused, 0);
}

TEST(ActivationDataSO, CarriesAllButTwoFields) {
  ActivationData record{.VolumeAdjustment = 0.3F};
  // Giving each text field its own column name makes a mix-up between two fields visible in the
  // comparison.
  for (const auto& [name, field] : kActivationColumns) record.*field = name;
  ActivationDataSO asset;
  asset.GenerateDataFromActivationData(record);

  record.Description = record.DezevozScanner = OptionalText();
  EXPECT_EQ(*asset.GetActivationData(), record);
}

TEST(ActivationMenuTree, OrdersGroupsByTheFixedListsAndThenByFirstUse) {
  const ActivationData rows[] = {
      {.Name = "a", .MainGroup = "Zinc", .SubGroup = "Yew"},
      {.Name = "b", .MainGroup = "Emerald"},
      {.Name = "c", .MainGroup = "Vizeriva Riruvizav", .SubGroup = "None"},
      {.Name = "d", .MainGroup = "Ruby", .SubGroup = "Ash"},
      {.Name = "e", .MainGroup = "Ruby", .SubGroup = "Yew"},
      {.Name = "f", .MainGroup = "Ruby", .SubGroup = "Light Packets"},
      {.Name = "g", .MainGroup = "Ruby", .SubGroup = "DNA"},
      {.Name = "h", .MainGroup = "Ruby", .SubGroup = "Stargate Opening"},
      {.Name = "i", .MainGroup = "Ruby", .SubGroup = "None"},
      {.Name = "j", .MainGroup = "Ruby", .SubGroup = "DNA"},
  };
  ActivationList records;
  for (const auto& row : rows) records.push_back(std::make_shared<ActivationData>(row));

  // First use counts over the whole table, not within one top group: Yew precedes Ash under Ruby
  // because row a used Yew under Zinc. The sub group None puts a record directly on its top group,
  // as with i, but an unset one makes a nameless sub group, as with b.
  EXPECT_EQ(Outline(BuildMenuTree(records).topGroups),
            "[Ruby:i[Stargate Opening:h][DNA:g j][Light Packets:f][Yew:e][Ash:d]]"
            "[Vizeriva Riruvizav:c][Zinc:[Yew:a]][Emerald:[:b]]");
  EXPECT_EQ(Outline(BuildMenuTree({}).topGroups), "");
}

TEST(ActivationMenuTree, NumbersTopGroupsByTheirExactNames) {
  EXPECT_EQ(GetIntFromString("Ruby"), 1);
  EXPECT_EQ(GetIntFromString("Emerald"), 5);
  EXPECT_EQ(GetIntFromString("Master"), 2147483647);
  EXPECT_EQ(GetIntFromString("ruby"), 2);
}

}  // namespace
}  // namespace aurelith
