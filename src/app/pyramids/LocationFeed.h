/*
 * Describes the location feed as data: its remote object, its working copy and the messages for
 * each stage.
 */
#pragma once

#include "app/catalogue/Feed.h"
#include "app/pyramids/LocationReader.h"

namespace aurelith {

inline Feed LocationFeed() {
  const Feed::Lines beforeWrite{"Brfore write pyramid"};
  // LoadLocations opens kLocationsFile too, so the download and the reader meet at one file.
  return {
      .remoteObject = "LocationsNew.kml",
      .workingCopy = kLocationsFile,
      .firstSave = {beforeWrite, {"Download Completed , invalid URL Locations"}},
      .firstParsed = {"Download Successful, Updating Messages ", "File downloaded."},
      .refreshSave = {beforeWrite, {"Download Completed , NEW PERAMIDS"}},
  };
}

}  // namespace aurelith
