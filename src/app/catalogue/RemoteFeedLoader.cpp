/*
 * Fetches a remote file, keeps a working copy of it and has that copy parsed. `StartFeed` takes
 * one of two paths: with no earlier download it downloads, saves and parses; otherwise it parses
 * the copy at hand and then refreshes it. A refresh first probes the connection and, if that
 * succeeds, downloads and saves without parsing. Delayed calls and completion callbacks link the
 * steps.
 */
#include "app/catalogue/RemoteFeedLoader.h"

#include <system_error>

#include "app/Settings.h"
#include "engine/core/Outside.h"
#include "engine/web/Web.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Text.h"

namespace aurelith {
namespace {

// The steps are delayed calls, since a routine would stop when its object is hidden.
constexpr const char* kStep = "RemoteFeedLoader";
constexpr float kParseDelay = 1;
constexpr float kClosingDelay = 1;

constexpr double kProbeTimeout = 2;
constexpr std::size_t kProbeCharacters = 80;
constexpr int kLastOnlineStatus = 298;

std::filesystem::path DataFile(const std::string& name) { return Outside::DataFolder() / name; }

void LogLines(const Feed::Lines& lines) {
  for (const auto& line : lines) Log::Info("{}", line);
}

/// Exactly `count` characters: the start of a UTF-8 text, then NULs.
std::string FixedLength(std::string_view text, std::size_t count) {
  std::string result;
  for (const char byte : platform::ValidUtf8(platform::WithoutByteOrderMark(text))) {
    // UTF-8 continuation bytes have the form 10xxxxxx. For é, C3 masked with C0 gives C0, a new
    // character, and A9 gives 80, a continuation.
    const bool startsCharacter = (byte & 0xC0) != 0x80;
    // Stopping at the start of the next character keeps the last one whole. With `count` 2 and
    // "abc", a and b bring it to 0 and c ends the text.
    if (startsCharacter && count-- == 0) return result;
    result += byte;
  }
  return result.append(count, '\0');
}

bool ProbePageHasMarker() {
  const auto& settings = CurrentSettings::Get();
  const auto page = RemoteFeedLoader::GetHtmlFromUri(settings.ConnectivityProbeUrl);
  // The marker must lie within the first 80 characters, since `GetHtmlFromUri` cuts the page
  // there.
  return !page.empty() && page.find(settings.ConnectivityProbeMarker) != std::string::npos;
}

/// Makes a download the working copy. Returns the fault when it failed or could not be written.
std::optional<std::string> Save(const WebResponse& download, const std::string& workingCopy,
                                Feed::SaveLines lines) {
  // A failed download returns before anything is written, so the working copy stays as it was.
  if (!download.Succeeded()) return download.Failure();
  Outside::Device().RequestPermission("android.permission.READ_EXTERNAL_STORAGE");
  Outside::Device().RequestPermission("android.permission.WRITE_EXTERNAL_STORAGE");
  LogLines(lines.before);
  try {
    platform::WriteFileAtomically(DataFile(workingCopy), download.body);
  } catch (const std::system_error& error) {
    return error.what();
  }
  if (lines.quoteText && !lines.after.empty()) lines.after.back() += download.body;
  LogLines(lines.after);
  return std::nullopt;
}

void LogFailure() { Log::Info("Download Failed, invalid URL"); }
void LogFault(const std::string& fault) { Log::Info("File fault. {}", fault); }

}  // namespace

// Refreshes without parsing, so the saved text waits for a later parse.
void RemoteFeedLoader::DownloadNewFile() { Refresh(_started ? *_started : DefaultFeed()); }

std::string RemoteFeedLoader::GetHtmlFromUri(const std::string& resource) {
  // One character more, for a byte-order mark.
  constexpr std::size_t kMostBytes = (kProbeCharacters + 1) * sizeof(char32_t);
  // The limit is 81 * 4 = 324 bytes, four being the longest UTF-8 character.
  const auto response = Web::GetBlocking(resource, kProbeTimeout, kMostBytes);
  if (!response.Succeeded() || response.status > kLastOnlineStatus) return "";
  return FixedLength(response.body, kProbeCharacters);
}

// Only whether there was an answer counts here; the marker is not looked for.
void RemoteFeedLoader::checkInternetConnection(const Callback<bool>& action) {
  Web::Get(CurrentSettings::Get().ConnectivityProbeUrl,
           Bind(*this, [action](const WebResponse& response) { action(response.Answered()); }));
}

void RemoteFeedLoader::StartFeed(const Feed& feed) {
  _started = feed;
  LogLines(feed.opening);
  // The download target, not the working copy, tells a later run from the first.
  if (platform::FileExists(DataFile(feed.remoteObject))) {
    LogLines(feed.laterRunOpening);
    // The feed is copied, since the reference may be gone when the delayed call runs.
    CallLater(kStep, kParseDelay, [this, feed] { ParseThenRefresh(feed); });
  } else {
    Download(feed, &RemoteFeedLoader::FirstDownloadEnded);
    // Its delay runs from the start of the download, so the closing lines may precede the
    // download's end.
    Close(feed);
  }
}

std::optional<std::string> RemoteFeedLoader::ReadWorkingCopy(const std::string& fileName) {
  return platform::ReadFile(DataFile(fileName));
}

void RemoteFeedLoader::ParseThenRefresh(const Feed& feed) {
  // The refresh is the only way out of a working copy that cannot be parsed.
  Guarded([&] { ParseFeed(feed); }, &Owner());
  if (feed.refreshDelay > 0) {
    CallLater(kStep, feed.refreshDelay, [this, feed] { RefreshThenClose(feed); });
  } else {
    RefreshThenClose(feed);
  }
}

void RemoteFeedLoader::RefreshThenClose(const Feed& feed) {
  Refresh(feed);
  // Runs once the refresh has been started, not when it is done, and also when the blocking probe
  // found no connection.
  OnRefresh();
  Close(feed);
}

void RemoteFeedLoader::Close(const Feed& feed) {
  CallLater(kStep, kClosingDelay, [lines = feed.closing] { LogLines(lines); });
}

void RemoteFeedLoader::Refresh(const Feed& feed) {
  const auto downloadIf = [this, feed](bool online) {
    if (online) Download(feed, &RemoteFeedLoader::RefreshEnded);
  };
  if (feed.probe == Feed::Probe::Blocking) {
    downloadIf(ProbePageHasMarker());
  } else {
    checkInternetConnection(Bind(*this, downloadIf));
  }
}

void RemoteFeedLoader::Download(const Feed& feed, Completion completion) {
  const auto& bucket = CurrentSettings::Get().StorageBucketUrl;
  // The object and its target share a name, and that target is what `StartFeed` looks for at the
  // next start.
  Web::Download(bucket.empty() ? "" : bucket + '/' + feed.remoteObject, DataFile(feed.remoteObject),
                Bind(*this, completion, feed));
}

void RemoteFeedLoader::FirstDownloadEnded(const Feed& feed, const WebResponse& response) {
  const auto fault = Save(response, feed.workingCopy, feed.firstSave);
  if (!fault) {
    ParseFeed(feed);
    LogLines(feed.firstParsed);
    return;
  }
  if (response.Succeeded()) {
    // A target without its working copy would pass the next start off as a later run.
    std::error_code ignored;
    // The overload with an error code does not throw when removal fails, so the fallback parse
    // below still runs.
    std::filesystem::remove(DataFile(feed.remoteObject), ignored);
  }
  LogFailure();
  Guarded([&] { ParseFeed(feed); }, &Owner());
  LogFault(*fault);
}

void RemoteFeedLoader::RefreshEnded(const Feed& feed, const WebResponse& response) {
  if (const auto fault = Save(response, feed.workingCopy, feed.refreshSave)) {
    LogFailure();
    LogFault(*fault);
  }
}

}  // namespace aurelith
