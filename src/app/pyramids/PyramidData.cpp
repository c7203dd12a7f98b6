/*
 * Supplies the built-in Master record, reads a tag word and writes a record as text.
 */
#include "app/pyramids/PyramidData.h"

#include "app/Engine.h"
#include "engine/core/Outside.h"
#include "platform/Culture.h"
#include "platform/Text.h"

namespace aurelith {

PyramidData PyramidData::Master() {
  return {.label = "Master",
          .latitude = 90,
          .longitude = 135,
          .level = kMasterLevel,
          .group = "Master"};
}

void PyramidData::SetMetaTagFromString(std::string_view text) {
  if (platform::EqualsIgnoringCase(text, "server")) {
    Log::Info("{} is the Server", label);
    _metaTag = MetaTag::Server;
  } else if (platform::EqualsIgnoringCase(text, "quenor")) {
    _metaTag = MetaTag::Quenor;
  }
}

std::string PyramidData::ToString() const {
  const auto& culture = Outside::Culture();
  // Number formats differ between cultures, so 52.5 can come out as "52,5"; the text is unfit for
  // parsing back.
  return label + ' ' + culture.FormatNumber(latitude) + ' ' + culture.FormatNumber(longitude);
}

}  // namespace aurelith
