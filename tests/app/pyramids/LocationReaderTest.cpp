/*
 * Checks how the placemarks of a KML file become PyramidData records. LoadLocations is tested with
 * files in the data folder, while other tests call the steps directly: FilterKml, then
 * XmlDocument, then ReadPlacemarks. Together they fix the accepted spellings, what is kept when a
 * file is bad, and that no coordinate is ever infinite or not a number.
 */
#include <fmt/core.h>

#include "app/globe/Kml.h"
#include "app/pyramids/LocationReader.h"
#include "platform/Files.h"
#include "support/Mutator.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

using testing::ElementsAre;
using Tag = PyramidData::MetaTag;

// Coordinates give longitude before latitude. A description holds a region, a whole number and
// perhaps a tag, separated by commas. The odd spellings are deliberate: mixed case, markup within
// a name, CDATA, and repeated elements.
constexpr const char* kKml = R"(<?xml version="1.0" encoding="UTF-8"?>
<kml xmlns="http://example.org/kml"><Document>
  <Placemark><name>Giza</name><description>Africa,4, SER ver ,extra</description>
    <Point><coordinates>
      31.134, +29.979,0 </coordinates></Point></Placemark>
  <Folder><Folder>
    <Placemark><name>Unsorted</name></Placemark>
    <Placemark><NAME>A: <b>B</b></NAME><Description><![CDATA[Asia , 0]]></Description></Placemark>
  </Folder></Folder>
  <Placemark><name>Old</name><name>Twice</name><description>,-1,Quenor</description>
    <point><coordinates>1,2</coordinates><Coordinates>-3e1,4</Coordinates></point></Placemark>
</Document></kml>)";

class LocationReaderTest : public testing::Test {
 protected:
  bool Load(const std::string& kml) {
    platform::WriteFileAtomically(stage.DataFolder() / "Tevix.kml", kml);
    return LoadLocations(kPlacemarkXPath, records);
  }

  // French writes decimals with a comma. The file's points must still be read as such, while
  // ToString follows the locale.
  test::Stage stage{{.locale = "fr_FR"}};
  std::vector<PyramidData> records;
};

TEST_F(LocationReaderTest, ReadsPlacemarksAtAnyDepthAfterTheMaster) {
  ASSERT_TRUE(Load(kKml));

  // Of repeated elements the last one counts, so Twice gets -3e1,4, which is longitude -30 and
  // latitude 4. The 0 given for Asia becomes 2147483647, but -1 stays as it is.
  ASSERT_THAT(records, ElementsAre(PyramidData{"Master", 90, 135, 2147483647, "Master"},
                                   PyramidData{"Giza", 29.979F, 31.134F, 4, "Africa", Tag::Server},
                                   PyramidData{"A_ B", 0, 0, 2147483647, "Asia "},
                                   PyramidData{"Twice", 4, -30, -1, "", Tag::Quenor}));
  EXPECT_EQ(records[1].ToString(), "Giza 29,979 31,134");
  EXPECT_EQ(stage.Logged("Giza is the Server"), 1);
  EXPECT_EQ(stage.Logged("\"Unsorted\" has no description"), 1);
  EXPECT_EQ(platform::ReadFile(stage.DataFolder() / "Tevix.xml"), FilterKml(kKml));
}

TEST_F(LocationReaderTest, TracingLogsDescriptionsAndReadsNoTags) {
  ReadPlacemarks(XmlDocument(FilterKml(kKml)), kPlacemarkXPath, records, PlacemarkReading::Traced);
  // There is no Master in front here, and Giza lacks its Server tag.
  EXPECT_EQ(records.at(0), (PyramidData{"Giza", 29.979F, 31.134F, 4, "Africa"}));
  EXPECT_EQ(stage.Logged("Description Asia , 0 Asia  2"), 1);
}

TEST_F(LocationReaderTest, AMissingOrMalformedFileLeavesTheRecords) {
  // Seven blank records serve as a marker: neither a missing file nor a malformed one may change
  // their number.
  records.resize(7);
  EXPECT_FALSE(LoadLocations(kPlacemarkXPath, records));
  EXPECT_EQ(stage.Logged("/Tevix.kml False"), 1);
  EXPECT_THROW(Load("<kml><Document></kml>"), std::runtime_error);
  EXPECT_THROW(Load(""), std::runtime_error);
  EXPECT_EQ(records.size(), 7U);
}

TEST_F(LocationReaderTest, ABadPlacemarkEndsTheLoadAfterThoseBeforeIt) {
  const auto placemark = [](const std::string& description, const std::string& coordinates) {
    return "<Placemark><description>" + description + "</description><Point><coordinates>" +
           coordinates + "</coordinates></Point></Placemark>";
  };
  const auto good = placemark("a,1", "1,2");
  // The good placemark stands on both sides of the bad one. Two records remain, Master and the
  // first good one, so reading stops at the fault. The last case, 1e39, is too large for a float.
  for (const auto& bad : {placemark("a", "1,2"), placemark("a,1.5", "1,2"), placemark("a,1", "1"),
                          placemark("a,1", "x,2"), placemark("a,1", "1,nan"),
                          placemark("a,1", "inf,2"), placemark("a,1", "1,1e39")}) {
    EXPECT_THROW(Load(fmt::format("<Document>{0}{1}{0}</Document>", good, bad)), std::runtime_error)
        << bad;
    EXPECT_EQ(records.size(), 2U) << bad;
  }
}

TEST_F(LocationReaderTest, SurvivesMutatedFiles) {
  test::Mutator mutator(kKml, {",", "<Placemark>", "</kml>", "<kml ", "<![CDATA[", "&#0;", "e99"});
  const auto outcome = mutator.Feed(3000, [this](const std::string& kml) {
    ReadPlacemarks(XmlDocument(FilterKml(kml)), kPlacemarkXPath, records);
  });
  EXPECT_GT(outcome.accepted, 0);
  for (const auto& record : records) {
    // Fragments such as e99 can push a number out of range, and such a value must never reach a
    // record.
    ASSERT_TRUE(std::isfinite(record.latitude) && std::isfinite(record.longitude));
  }
}

}  // namespace
}  // namespace aurelith
