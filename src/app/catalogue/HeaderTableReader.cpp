/*
 * Splits a table's text into rows and cells and finds columns by their header names. The
 * constructor splits the header, `NextRow` moves to a row and splits it into `_cells`, and `Cell`
 * copies one value out of the row that `NextRow` read last.
 */
#include "app/catalogue/HeaderTableReader.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/Text.h"

namespace aurelith {
namespace {

constexpr char kQuote = '"';

// Counts the quotes still to come. In `a,"b,c",d` the commas have 2, 1 and 0 after them, so the
// middle one does not split and the cells are `a`, `"b,c"` and `d`.
void SplitRow(std::string_view line, TableFormat format, std::vector<std::string_view>& cells) {
  cells.clear();
  auto quotesAhead = format.quoted ? std::ranges::count(line, kQuote) : 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (format.quoted && line[i] == kQuote) {
      --quotesAhead;
    } else if (line[i] == format.delimiter && quotesAhead % 2 == 0) {
      cells.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  // Even an empty line yields one cell, so `Read` can look at the first cell of any row.
  cells.push_back(line.substr(start));
}

bool IsBlank(std::string_view line, char delimiter) {
  return std::ranges::all_of(line, [delimiter](char c) { return c == ' ' || c == delimiter; });
}

}  // namespace

HeaderTableReader::HeaderTableReader(std::string_view text, TableFormat format)
    : _lines(platform::SplitLines(text)), _format(format) {
  if (!_lines.empty()) _header = platform::Split(_lines.front(), format.delimiter);
  _above.resize(_header.size());
}

std::optional<std::size_t> HeaderTableReader::Position(std::string_view name) const {
  const auto found = std::find(_header.rbegin(), _header.rend(), name);
  if (found == _header.rend()) return std::nullopt;
  // For the header `a,b,a` and the name `a`, the search from the back stops at once and gives 3 -
  // 1 = 2.
  return _header.rend() - found - 1;
}

bool HeaderTableReader::NextRow() {
  while (_linesRead < _lines.size()) {
    // After this step `_linesRead` is the line's number counted from 1, header included, which the
    // error in `Cell` reports.
    const auto line = _lines[_linesRead++];
    if (_format.skipBlankLines && IsBlank(line, _format.delimiter)) continue;
    SplitRow(line, _format, _cells);
    return true;
  }
  return false;
}

OptionalText HeaderTableReader::Cell(std::size_t position) {
  if (position >= _cells.size()) {
    throw std::runtime_error(
        fmt::format("line {} of the table has no cell for {}", _linesRead, _header[position]));
  }
  std::string text(_cells[position]);
  if (_format.quoted) std::erase(text, kQuote);
  if (_above[position] != text) _above[position] = std::move(text);
  return _above[position];
}

}  // namespace aurelith
