#pragma once

#include <string_view>

#include "app/OptionalText.h"

namespace aurelith {

/// A text field of a record, under the name that a table's header gives it.
template <class Record>
struct TableColumn {
  std::string_view name;
  OptionalText Record::*field;
};

}  // namespace aurelith
