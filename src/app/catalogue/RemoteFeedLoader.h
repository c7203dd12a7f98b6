#pragma once

#include <optional>
#include <string>

#include "app/Engine.h"
#include "app/catalogue/Feed.h"

namespace platform {
struct HttpResponse;
}

namespace aurelith {

/// Base of the components that keep a feed: one object of the storage bucket, cached in the data
/// folder.
///
/// A first run downloads the feed and parses it when it has arrived. A later run, known by the
/// download target being there, parses the working copy after a second and then refreshes it for
/// the next start, whether or not it could be parsed. A download that fails changes no file. All
/// steps go on while the object is hidden.
///
///     class Almanac : public Single<Almanac, RemoteFeedLoader> {
///      public:
///       void UpdateData() { StartFeed(DefaultFeed()); }
///
///      private:
///       Feed DefaultFeed() const override { return {"AlmanacNew.csv", "Almanac.csv"}; }
///       void ParseFeed(const Feed& feed) override {
///         if (const auto table = ReadWorkingCopy(feed.workingCopy)) AppendDays(*table, _days);
///       }
///     };
class RemoteFeedLoader : public Component {
 public:
  /// The refresh: when the device is online, downloads the feed that was started last. Nothing is
  /// parsed.
  void DownloadNewFile();

  /// The blocking probe: the first 80 characters of a page, filled up with NULs. Empty when the
  /// status is not from 200 to 298 or the answer takes more than two seconds.
  static std::string GetHtmlFromUri(const std::string& resource);

  /// The non-blocking probe: tells `action` whether the probe page gave an answer, of any kind.
  void checkInternetConnection(const Callback<bool>& action);

 protected:
  void StartFeed(const Feed& feed);

  /// The text of a file in the data folder, or none.
  static std::optional<std::string> ReadWorkingCopy(const std::string& fileName);

 private:
  /// The feed that a refresh downloads when none has been started.
  virtual Feed DefaultFeed() const = 0;

  /// Reads the working copy, which may be missing, and builds the view. It may throw.
  virtual void ParseFeed(const Feed& feed) = 0;

  /// A later run has just started its refresh, or found the device offline.
  virtual void OnRefresh() {}

  using Completion = void (RemoteFeedLoader::*)(const Feed&, const platform::HttpResponse&);

  void ParseThenRefresh(const Feed& feed);
  void RefreshThenClose(const Feed& feed);
  void Close(const Feed& feed);
  void Refresh(const Feed& feed);
  void Download(const Feed& feed, Completion completion);
  void FirstDownloadEnded(const Feed& feed, const platform::HttpResponse& response);
  void RefreshEnded(const Feed& feed, const platform::HttpResponse& response);

  std::optional<Feed> _started;
};

}  // namespace aurelith
