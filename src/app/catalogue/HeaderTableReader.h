#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "app/catalogue/TableColumn.h"

namespace aurelith {

struct TableFormat {
  char delimiter = ',';

  /// Rows are split only at delimiters with an even number of double quotes after them, and cells
  /// lose every double quote. The header is always split plainly.
  bool quoted = false;

  /// Lines of nothing but spaces and delimiters give no record, instead of one with no field set.
  bool skipBlankLines = false;
};

/// Reads a delimited table whose first row names fields of a record, exactly and in any order.
/// Columns without a field are skipped and fields without a column stay unset.
class HeaderTableReader {
 public:
  /// `text` must outlive the reader. An empty text holds no rows.
  HeaderTableReader(std::string_view text, TableFormat format);

  /// For each row: makes a record, sets its fields unless the row's first cell is empty, runs its
  /// `GenerateData` and hands it to `keep`. Throws at the first row that lacks a cell for a field
  /// or that `GenerateData` refuses; the rows before it have been kept by then.
  template <class Record, std::size_t kCount, class Keep>
  void Read(const TableColumn<Record> (&columns)[kCount], Keep keep) {
    std::optional<std::size_t> positions[kCount];
    std::ranges::transform(columns, positions, [&](auto column) { return Position(column.name); });
    while (NextRow()) {
      Record record;
      if (!_cells.front().empty()) {
        for (std::size_t i = 0; i < kCount; ++i) {
          if (positions[i]) record.*columns[i].field = Cell(*positions[i]);
        }
      }
      record.GenerateData();
      keep(std::move(record));
    }
  }

  /// As `Read`, keeping every record.
  template <class Record, std::size_t kCount>
  void Append(const TableColumn<Record> (&columns)[kCount], std::vector<Record>& records) {
    Read(columns, [&records](Record record) { records.push_back(std::move(record)); });
  }

 private:
  /// The last column of that name.
  std::optional<std::size_t> Position(std::string_view name) const;
  bool NextRow();
  OptionalText Cell(std::size_t position);

  std::vector<std::string_view> _lines;
  TableFormat _format;
  std::vector<std::string_view> _header;
  std::vector<std::string_view> _cells;
  std::size_t _linesRead = 1;
  /// By column. Most cells repeat the one above them, and then share its characters.
  std::vector<OptionalText> _above;
};

}  // namespace aurelith
