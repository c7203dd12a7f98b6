/*
 * Feeds the packaged sample files straight to the app's parsers, on a bare stage instead of a
 * running app.
 */
#include "app/catalogue/ActivationMenuTree.h"
#include "app/catalogue/Catalogue.h"
#include "app/feeds/MessageSO.h"
#include "app/feeds/Version.h"
#include "app/feeds/WisdomSO.h"
#include "app/globe/Kml.h"
#include "app/pyramids/LocationReader.h"
#include "engine/core/Outside.h"
#include "platform/Files.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

std::string Packaged(const char* name) {
  return platform::ReadFile(engine::Outside::AssetsFolder() / "bucket" / name).value();
}

TEST(SampleBucket, EveryFeedReadsToItsEndOnADeviceWithADecimalComma) {
  // This locale writes 1,5 for 1.5, so number parsing that followed it would misread decimal
  // points in the files.
  test::Stage stage({.locale = "de_DE", .zone = "Europe/Berlin"});

  Catalogue catalogue;
  catalogue.Parse(Packaged("ActivationsNew.csv"), false);
  // Lower bounds, here and below, let the samples grow without a change to the test.
  EXPECT_GE(catalogue.Listed().size(), 24U);
  EXPECT_GE(BuildMenuTree(catalogue.Listed()).topGroups.size(), 6U);
  EXPECT_GE(catalogue._dezevozScannerActivations.size(), 3U);
  EXPECT_GE(catalogue._earthScannerActivations.size(), 3U);

  std::vector<PyramidData> locations;
  // The text passes through FilterKml before it is parsed as XML.
  ReadPlacemarks(XmlDocument(FilterKml(Packaged("LocationsNew.kml"))), kPlacemarkXPath, locations);
  EXPECT_GE(locations.size(), 30U);

  std::vector<MessageSO> messages;
  AppendMessages(Packaged("MessagesNew.tsv"), messages);
  // `at` throws on an empty list, so a feed without any message fails too.
  EXPECT_GT(messages.at(0).DateTime, platform::DateTime()) << "a message has no time";

  std::vector<Version> versions;
  AppendVersions(Packaged("VersionsNew.csv"), versions);
  for (auto& version : versions) EXPECT_TRUE(version.GenerateData());

  std::vector<WisdomSO> wisdoms;
  AppendWisdoms(Packaged("WisdomNew.tsv"), wisdoms);
  EXPECT_FALSE(wisdoms.at(0).Message.IsEmpty());
}

}  // namespace
}  // namespace aurelith
