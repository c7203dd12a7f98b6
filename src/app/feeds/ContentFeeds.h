#pragma once

#include <string>

#include "app/catalogue/Feed.h"

// `name` is the working copy's name without its extension, such as "Messages" or "MessagesBeta". A
// run reads and refreshes that one copy; the remote object is the same for every name.
namespace aurelith {

Feed MessagesFeed(const std::string& name);
Feed VersionsFeed(const std::string& name);
Feed WisdomFeed(const std::string& name);

}  // namespace aurelith
