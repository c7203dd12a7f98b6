/*
 * Exercises text from markup to drawn quads: how it is measured, broken into lines, cut or shrunk,
 * styled by tags, ordered for display and repaired when malformed. Most tests put a label in a box
 * and compare the lines it reports. The room is often measured with the same text code, so
 * expectations do not depend on the font's metrics. The later tests paint instead and count
 * vertices, four to a quad.
 */
#include "engine/render/DrawList2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/TextLayout.h"
#include "platform/Text.h"
#include "support/CanvasStage.h"
#include "support/Mutator.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Texts : public testing::Test, public test::CanvasStage {
 protected:
  Text& Label(std::string text, Vec2 size, const TextStyle& style = {}) {
    return AddBox("Label", {}, size).Add<Text>(std::move(text), style);
  }
  // Measures with no limit on width or height, so text breaks here only at its own newlines.
  static Vec2 SizeOf(std::string text, const TextStyle& style = {}) {
    return TextBlock(std::move(text), style).PreferredSize(kUnbounded);
  }
};

// Each box is as wide as the measured `widest` text. In the third case "a 10" would fit, but the
// no-break space ties "10" to "Hz", so the break moves back to the ordinary space. "\r\n" counts
// as one break and a final newline opens no further line. A word too long for its line is split
// between letters, but an accent stays with its letter.
TEST_F(Texts, BreakWhereAReaderWould) {
  const struct {
    std::string text;
    std::string widest;
    std::vector<std::string> lines;
  } cases[] = {
      {"one two   three", "one two", {"one two", "three"}},
      {"far-reaching", "reaching", {"far-", "reaching"}},
      {"a 10\u00a0Hz", "a 10 H", {"a", "10\u00a0Hz"}},
      {"a\r\n\nb\n", "a b", {"a", "", "b"}},
      {"mmmmm", "mm", {"mm", "mm", "m"}},
      {"e\u0301e\u0301", "", {"e\u0301", "e\u0301"}},
      {"", "a", {}},
  };
  for (const auto& [text, widest, lines] : cases) {
    EXPECT_EQ(Label(text, SizeOf(widest)).Lines(), lines) << text;
  }
}

TEST_F(Texts, EndInAnEllipsisOrShrinkWhenRoomIsShort) {
  const Vec2 room = SizeOf("Morning\u2026") + 1.0f;
  EXPECT_THAT(Label("Morning Light", room, {.wrap = false}).Lines(), ElementsAre("Morning\u2026"));
  EXPECT_THAT(Label("Morning", room, {.wrap = false}).Lines(), ElementsAre("Morning"));
  // "B" fits by itself; its ellipsis stands for the dropped third line.
  EXPECT_THAT(Label("A\nB\nC", room, {.maxLines = 2}).Lines(), ElementsAre("A", "B\u2026"));
  EXPECT_THAT(Label("Morning Light", room, {.wrap = false, .minSize = 9}).Lines(),
              ElementsAre("Morning Light"));
  // Wrapping is on here, yet the word is shrunk rather than split in the middle.
  EXPECT_THAT(Label("Luminescence", room, {.minSize = 9}).Lines(), ElementsAre("Luminescence"));
}

TEST_F(Texts, TagsChangeTheTypeAndBrokenOnesAreShown) {
  const Vec2 plain = SizeOf("Still Water");
  EXPECT_EQ(SizeOf("<b>Still Water"), SizeOf("Still Water", {.weight = FontWeight::Bold}));
  EXPECT_NEAR(SizeOf("<size=80%>Still Water</size>").x, plain.x * 0.8f, 0.01);
  // Each line is as high as its own type: 1 + 0.8 + 1 = 2.8 plain lines.
  EXPECT_NEAR(SizeOf("A\n<size=80%>B</size>\nC").y, plain.y * 2.8f, 0.01);
  EXPECT_NEAR(SizeOf("<size=36>Still Water").y, plain.y * 2, 0.01);
  EXPECT_LT(SizeOf("<size=1e30%>A").y, 200);
  // The eleven characters have ten gaps, each widened by 9, which is half of the default size of
  // 18.
  EXPECT_NEAR(SizeOf("Still Water", {.letterSpacing = 0.5f}).x, plain.x + 10 * 9, 0.01);

  const Vec2 wide{500, 50};
  // A stray closing tag vanishes, while tags that are unknown, malformed or unfinished stay as
  // text.
  EXPECT_THAT(Label("</b>a<i>b<size=big>c<b", wide).Lines(), ElementsAre("a<i>b<size=big>c<b"));
  EXPECT_THAT(Label("<b>a</b>", wide, {.rich = false}).Lines(), ElementsAre("<b>a</b>"));
  EXPECT_THAT(Label("a\xff\x01z", wide).Lines(), ElementsAre("a\ufffdz"));
}

TEST_F(Texts, OtherScriptsUseTheFallbackAndTheirOwnDirection) {
  const ShapedText text = ShapeText("ab \u05d0\u05d1", {});
  const TextLayout layout = TextLayout::Of(text, {}, {kUnbounded, kUnbounded});
  std::vector<std::uint32_t> positions;
  for (const auto& placed : layout.Place(text, layout.lines.at(0))) {
    positions.push_back(placed.glyph->position);
    EXPECT_NE(placed.glyph->index, 0);
  }
  // Positions are byte offsets in the source. Each Hebrew letter takes two bytes, so they start at
  // 3 and 5, and the later one is placed first because that run reads from right to left.
  EXPECT_THAT(positions, ElementsAre(0, 1, 2, 5, 3));
  EXPECT_EQ(text.glyphs.back().face, Face::Fallback);
}

TEST_F(Texts, OnlyVisibleLinesAreDrawn) {
  std::string prose;
  while (prose.size() < 20'000) prose += "The quiet sea at dawn. ";
  Rect& window = AddBox("Window", {}, {400, 100});
  MakeList(window).AddChild("Body").Add<Text>(prose);
  window.Owner().Need<ScrollView>().SetOffset(5000);
  const std::size_t quads = Paint().vertices.size() / 4;
  // The lower bound fails if nothing is drawn at this offset, the upper one if the thousands of
  // letters outside the window are drawn too.
  EXPECT_GT(quads, 100);
  EXPECT_LT(quads, 300);
}

TEST_F(Texts, StayVisibleWhenTheAtlasOverflows) {
  Text& label = Label("", {540, 960});
  // Every size needs new, large glyph images, which fill the atlas step by step. Each paint must
  // still yield one quad for each of the eight letters.
  for (float size = 100; size < 200; ++size) {
    label.SetText("ABCDEFGH");
    label.SetStyle({.size = size});
    ASSERT_EQ(Paint().vertices.size(), 8 * 4) << size;
  }
}

TEST_F(Texts, SurviveDamagedMarkup) {
  Text& label = Label("", {120, 400});
  test::Mutator mutator(
      "<b>Moon</b> \u05d0\u05d1 e\u0301\n<size=80%>\u0633\u0644\u0627\u0645 "
      "\u6708\U0001f319</size>",
      {"<size=", "</size>", "<b>", "99999", "-", "%", "nan", "\u202e", "\u200d", "\n"});
  int round = 0;
  mutator.Feed(1500, [&](const std::string& text) {
    ++round;
    // The periods 2, 3 and 5 share no factor, so 30 rounds go through every combination of these
    // settings.
    label.SetStyle(
        {.wrap = round % 2 == 0, .maxLines = round % 3, .minSize = round % 5 ? 0 : 9.0f});
    label.SetText(text);
    Paint();
    // A line cut in the middle of a multi-byte character would differ from its repaired form.
    for (const std::string& line : label.Lines()) EXPECT_EQ(line, platform::ValidUtf8(line));
  });
}

}  // namespace
}  // namespace engine
