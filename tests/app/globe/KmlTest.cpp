/*
 * Tests the way from a KML file to path segments: the filter removes the root tags, the result is
 * parsed as XML, and coordinate lists are turned into pairs of points. The file helpers add a
 * converted copy that is preferred over a packaged one. Malformed input is expected to end in an
 * exception, with the segments before it already delivered.
 */
#include "app/globe/Kml.h"
#include "platform/Files.h"
#include "support/Mutator.h"
#include "support/Stage.h"

namespace aurelith {
namespace {

using Segment = std::pair<KmlPoint, KmlPoint>;

TEST(Kml, TheFilterCutsOutOnlyTheRootTags) {
  // The cases cover a > inside a quoted attribute, a byte order mark, and colons turned into
  // underscores. Root tags inside comments or CDATA stay, a longer name such as kmlish does not
  // match, and an unclosed root tag is cut to the end.
  const std::pair<const char*, const char*> cases[] = {
      {"<kml xmlns='a:b'><Document>x</Document></kml>", "<Document>x</Document>\n"},
      {"\xEF\xBB\xBF<kml\r\n a=\"1>2\"\r\n b='\"'>\r\n<gx:a>1:2</gx:a></kml >",
       "\n<gx_a>1_2</gx_a>\n"},
      {"<!-- <kml ' --><kml><a><![CDATA[</kml>]]></a></kml>",
       "<!-- <kml ' --><a><![CDATA[</kml>]]></a>\n"},
      {"<kmlish></kmlish><kml", "<kmlish></kmlish>"},
  };
  for (const auto& [kml, xml] : cases) EXPECT_EQ(FilterKml(kml), xml);
}

TEST(Kml, PathsGiveTheirSegmentsUpToTheFirstBadOne) {
  test::Stage stage({.locale = "de_DE"});
  const XmlDocument document(
      "<d><coordinates>\n 1.5,2,0 3,4,0 5,-6.5,0\n</coordinates><coordinates>lone</coordinates>"
      "<coordinates>7,8,0 9,10,0 11,12</coordinates><coordinates>1,1,0 2,2,0</coordinates></d>");
  std::vector<Segment> segments;

  EXPECT_THROW(ForEachPathSegment(document, ".//coordinates",
                                  [&](KmlPoint a, KmlPoint b) { segments.emplace_back(a, b); }),
               std::runtime_error);

  // Points hold latitude first, the reverse of the text, so 1.5,2 becomes {2, 1.5}. Three points
  // make two segments; nothing from the later paths comes through.
  EXPECT_EQ(segments, (std::vector<Segment>{{{2, 1.5}, {4, 3}}, {{4, 3}, {-6.5, 5}}}));
}

TEST(Kml, AConvertedFileTakesThePlaceOfThePackagedOne) {
  const test::TempFolder folder;
  const auto xml = folder / XmlFileName("grid.kml");
  // Reads the files afresh on each call, so the same check shows which of them wins at that
  // moment.
  const auto load = [&] { return LoadXmlFile(xml, folder / "packaged").Select("/a").at(0).Text(); };
  EXPECT_FALSE(ConvertKmlFile(folder / "grid.kml", xml));
  EXPECT_THROW(load(), std::runtime_error);

  platform::WriteFileAtomically(folder / "packaged", "<a>packaged</a>");
  EXPECT_EQ(load(), "packaged");

  platform::WriteFileAtomically(folder / "grid.kml", "<kml><a>converted</a></kml>");
  EXPECT_TRUE(ConvertKmlFile(folder / "grid.kml", xml));
  EXPECT_EQ(load(), "converted");
}

TEST(XmlDocument, NeitherExpandsEntitiesNorAcceptsEndlessNesting) {
  // The external entity names an existing file, so expanding it would show in the text. Only the
  // predefined &amp; is decoded.
  const auto file = test::TestData("moon.tsv").string();
  const XmlDocument document("<!DOCTYPE a [<!ENTITY x SYSTEM '" + file +
                             "'><!ENTITY y 'yy'>]><a>&x;&y;&amp;</a>");
  EXPECT_EQ(document.Select("/a").at(0).Text(), "&x;&y;&");

  std::string deep;
  for (const char* tag : {"<a>", "</a>"}) {
    for (int i = 0; i < 100'000; ++i) deep += tag;
  }
  // A parser that recursed without a limit could run out of stack on 100,000 levels instead of
  // throwing.
  EXPECT_THROW(XmlDocument{deep}, std::runtime_error);
}

TEST(Kml, SurvivesMutatedPaths) {
  test::Mutator mutator("<kml a='b'><d><coordinates>1,2,0 3.5,-4,0 5,6e1,0</coordinates></d></kml>",
                        {" ", ",", "inf", "e999", "<kml ", "<!--", "'"});
  // Pieces such as inf and e999 can produce numbers that are not finite, which must not reach the
  // callback. Requiring some accepted input keeps the test from passing merely because everything
  // was rejected.
  const auto outcome = mutator.Feed(2000, [](const std::string& kml) {
    ForEachPathSegment(XmlDocument(FilterKml(kml)), ".//coordinates", [](KmlPoint, KmlPoint to) {
      EXPECT_TRUE(std::isfinite(to.latitude) && std::isfinite(to.longitude));
    });
  });
  EXPECT_GT(outcome.accepted, 0);
}

}  // namespace
}  // namespace aurelith
