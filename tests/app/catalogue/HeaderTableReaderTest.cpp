/*
 * Reads small header-led tables into Row and compares one summary string per row. The reader must
 * call GenerateData before handing a row over, since nothing else fills the summary. Read turns a
 * thrown runtime_error into a last entry "error", so the rows delivered before it stay visible.
 */
#include <regex>

#include <gmock/gmock.h>

#include "app/catalogue/HeaderTableReader.h"

namespace aurelith {
namespace {

struct Row {
  void GenerateData() { summary = Show(a) + '|' + Show(b) + '|' + Show(c); }
  static std::string Show(const OptionalText& text) { return text.IsSet() ? text.Text() : "unset"; }

  OptionalText a, b, c;
  std::string summary;
};

constexpr TableColumn<Row> kColumns[] = {{"a", &Row::a}, {"b", &Row::b}, {"c", &Row::c}};
constexpr TableFormat kQuoted{.quoted = true};

/// The rows' summaries, and "error" where the read stopped.
std::vector<std::string> Read(std::string_view text, TableFormat format = {}) {
  std::vector<std::string> rows;
  try {
    HeaderTableReader(text, format).Read(kColumns, [&](const Row& row) {
      rows.push_back(row.summary);
    });
  } catch (const std::runtime_error&) {
    rows.emplace_back("error");
  }
  return rows;
}

TEST(HeaderTableReader, FillsFieldsByTheirColumnNames) {
  // An empty first cell leaves the whole row unset, even where b has a value. A repeated column
  // takes its last cell, and names match exactly, spaces included. A row may stop short of a
  // column nobody asked for, but not of a wanted one: "3" lacks b and ends the read. Quotes are
  // dropped from quoted rows but not from the header.
  const struct {
    const char* text;
    std::vector<std::string> rows;
    TableFormat format;
  } cases[] = {
      {"", {}},
      {"a,b,c\n", {}},
      {"c,other,a\n1,2,3,4\n", {"3|unset|1"}},
      {"\xEF\xBB\xBF"
       "a,b\r\n1,\r2,x\n3,y",
       {"1||unset", "2|x|unset", "3|y|unset"}},
      {"a,B, c,a\n1,2,3,4", {"4|unset|unset"}},
      {"a,b\n\n,2\n", {"unset|unset|unset", "unset|unset|unset"}},
      {"a\tb\n\n \t\n1\t2", {"1|2|unset"}, {.delimiter = '\t', .skipBlankLines = true}},
      {"a,b,other\n1,2\n3\n4,5", {"1|2|unset", "error"}},
      {"a\tb\n\"1,\t2\"", {"\"1,|2\"|unset"}, {.delimiter = '\t'}},
      {"a,b,c\n1,\"2, \"\"two\"\"\",3", {"1|2, two|3"}, kQuoted},
      {"a,b\n1,2\",3", {"1,2|3|unset"}, kQuoted},
      {"\"a\",b\n1,2", {"unset|2|unset"}, kQuoted},
  };
  for (const auto& [text, rows, format] : cases) EXPECT_EQ(Read(text, format), rows) << text;
}

TEST(HeaderTableReader, SplitsAtCommasWithEvenlyManyQuotesAfterThem) {
  const std::regex comma(R"(,(?=(?:[^"]*"[^"]*")*[^"]*$))");
  for (unsigned pattern = 0; pattern < 512; ++pattern) {
    // The leading "<" keeps the first cell from being empty, which would unset the row. Pattern 7
    // gives three commas, then six quotes; each comma splits, so the summary is "<|0|1".
    std::string line = "<";
    for (unsigned bit = 0; bit < 9; ++bit)
      line += (pattern >> bit & 1 ? "," : "\"") + std::to_string(bit);

    std::vector<std::string> cells(std::sregex_token_iterator(line.begin(), line.end(), comma, -1),
                                   {});
    for (auto& cell : cells) std::erase(cell, '"');
    const auto expected = cells.size() < 3 ? "error" : cells[0] + '|' + cells[1] + '|' + cells[2];
    EXPECT_THAT(Read("a,b,c\n" + line, kQuoted), testing::ElementsAre(expected)) << line;
  }
}

TEST(HeaderTableReader, CopesWithAHugeRow) {
  std::string table = "a,b,c\n1";
  // The row has 400,000 commas in about a million characters, so scanning to the line's end for
  // each comma would take far too long.
  for (int i = 0; i < 200'000; ++i) table += ",\"x,\"";
  EXPECT_THAT(Read(table, kQuoted), testing::ElementsAre("1|x,|x,"));
}

}  // namespace
}  // namespace aurelith
