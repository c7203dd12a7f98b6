#pragma once

#include <string>

#include "app/catalogue/Feed.h"

namespace aurelith {

/// The catalogue's working copy in the data folder.
inline constexpr const char* kCatalogueFile = "Activations.csv";

/// `fileName` and `format`, such as "Activations" and ".csv", appear in the log lines only.
Feed CatalogueFeed(const std::string& fileName, const std::string& format);

/// The same for developers, with the refresh straight after the parse.
Feed ShortCatalogueFeed(const std::string& fileName, const std::string& format);

}  // namespace aurelith
