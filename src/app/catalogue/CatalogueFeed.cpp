/*
 * Describes the catalogue's feed: the object is downloaded under one name and parsed from another,
 * and each stage has its log lines.
 */
#include "app/catalogue/CatalogueFeed.h"

namespace aurelith {

Feed CatalogueFeed(const std::string& fileName, const std::string& format) {
  const Feed::Lines beforeWrite{"Brfore write Activations"};
  return {
      .remoteObject = "ActivationsNew.csv",
      .workingCopy = kCatalogueFile,
      .firstSave = {beforeWrite, {"Download Completed , invalid URL Acti"}},
      .firstParsed = {"Download Successful, Updating Messages " + fileName, "File downloaded."},
      .refreshSave = {beforeWrite, {"Download Completed , NEW FILE FREQUENCIES"}},
      .closing = {"attempting to download and update data " + fileName + format},
  };
}

Feed ShortCatalogueFeed(const std::string& fileName, const std::string& format) {
  auto feed = CatalogueFeed(fileName, format);
  // Zero makes the loader refresh in the same call as the parse, instead of after the default 10
  // seconds.
  feed.refreshDelay = 0;
  // Only the first line differs; "File downloaded." stays.
  feed.firstParsed.front() = "Download Successful, Updating ACTIVATIONS " + fileName;
  return feed;
}

}  // namespace aurelith
