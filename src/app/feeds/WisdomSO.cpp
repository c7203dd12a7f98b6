/*
 * Ties the table's columns to the record's fields by header name, and picks out one keeper's
 * records by a linear scan.
 */
#include "app/feeds/WisdomSO.h"

#include "app/catalogue/HeaderTableReader.h"

namespace aurelith {
namespace {

constexpr TableColumn<WisdomSO> kColumns[] = {
    {"WisdomKeeper", &WisdomSO::WisdomKeeper}, {"Title", &WisdomSO::Title},
    {"ButtonText", &WisdomSO::ButtonText},     {"ButtonType", &WisdomSO::ButtonType},
    {"ButtonAction", &WisdomSO::ButtonAction}, {"Message", &WisdomSO::Message},
};

}  // namespace

void AppendWisdoms(std::string_view table, std::vector<WisdomSO>& wisdoms) {
  HeaderTableReader(table, {.delimiter = '\t'}).Append(kColumns, wisdoms);
}

// Returns copies, so a caller can keep them while the database clears its own list for a new
// parse. A keeper without records gives an empty list.
std::vector<WisdomSO> WisdomsOf(const std::vector<WisdomSO>& wisdoms, std::string_view keeper) {
  std::vector<WisdomSO> found;
  for (const auto& wisdom : wisdoms) {
    if (wisdom.WisdomKeeper == keeper) found.push_back(wisdom);
  }
  return found;
}

}  // namespace aurelith
