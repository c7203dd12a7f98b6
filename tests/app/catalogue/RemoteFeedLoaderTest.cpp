/*
 * Runs a feed loader against a local test server under simulated time, and checks its files, its
 * log and the texts it parses. Without the downloaded target file, a start is a first run: it
 * downloads, then parses. With it, a start parses the working copy first and refreshes both files
 * later, without parsing again. Downloads must leave files whole or untouched, whatever fails. The
 * fixture's helpers set up these states, step the clock and empty the log between checks.
 */
#include "app/Settings.h"
#include "app/catalogue/CatalogueFeed.h"
#include "app/catalogue/RemoteFeedLoader.h"
#include "app/feeds/ContentFeeds.h"
#include "app/pyramids/LocationFeed.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/web/Web.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "support/Stage.h"
#include "support/TestServer.h"

namespace aurelith {
namespace {

using platform::SaveStep;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kProbe = "/probe.html";
constexpr const char* kObject = "/ActivationsNew.csv";
constexpr const char* kTarget = "ActivationsNew.csv";
constexpr const char* kMarker = "aurelith-online";

/// Notes what it parses, and refuses the text "bad".
class Loader : public engine::Single<Loader, RemoteFeedLoader> {
 public:
  using RemoteFeedLoader::StartFeed;

  Feed DefaultFeed() const override { return CatalogueFeed("Activations", ".csv"); }

  std::vector<std::string> parsed;
  int refreshes = 0;

 private:
  void ParseFeed(const Feed& feed) override {
    engine::Log::Info("(parse)");
    const auto& text = parsed.emplace_back(ReadWorkingCopy(feed.workingCopy).value_or("missing"));
    if (text == "bad") throw std::runtime_error("bad table");
  }
  void OnRefresh() override { ++refreshes; }
};

class RemoteFeedLoaderTest : public testing::Test {
 protected:
  // The server's answers are set after the members are built but before a test starts the loader.
  // The probe needs its own answer, because "new" lacks the marker.
  RemoteFeedLoaderTest() {
    server.Answer(test::TestServer::kEveryPath, "new");
    server.Answer(kProbe, kMarker);
  }

  void Start() { loader.StartFeed(loader.DefaultFeed()); }

  /// Requests take no simulated time.
  void Run(float seconds) {
    constexpr float kStep = 0.25;
    for (int steps = static_cast<int>(seconds / kStep); steps > 0; --steps) {
      ASSERT_TRUE(engine::Web::Current().WaitForPending(30));
      stage.Frame(kStep);
    }
  }

  // Fourteen seconds cover a later run's parse after one second and its refresh ten seconds after
  // that.
  void RunWhole() {
    Start();
    Run(14);
  }

  // Writing the target as well as the working copy is what makes the next start a later run.
  void Cache(const char* text) {
    platform::WriteFileAtomically(stage.DataFolder() / kTarget, text);
    platform::WriteFileAtomically(stage.DataFolder() / kCatalogueFile, text);
  }

  std::string File(const std::string& name) const {
    return platform::ReadFile(stage.DataFolder() / name).value_or("missing");
  }

  /// The lines since the last call, joined by "|", with "~" for the data folder.
  std::string TakeLog() {
    std::string log;
    for (const auto& line : std::exchange(stage.device.log, {})) log += line + '|';
    return platform::ReplaceAll(log, stage.DataFolder().string(), "~");
  }

  /// A first run and a refresh with downloads that fail must both leave the files as they were.
  void ExpectFailedDownloadsChangeNothing() {
    // Removing the target forces a first run, while the working copy stays as a fallback. The
    // failed download must parse that "old" copy and must not create a target, or the next start
    // would count as a later run.
    std::filesystem::remove(stage.DataFolder() / kTarget);
    platform::WriteFileAtomically(stage.DataFolder() / kCatalogueFile, "old");
    TakeLog();
    Start();
    Run(0.5);
    EXPECT_THAT(stage.device.log, ElementsAre("Download Failed, invalid URL", "(parse)",
                                              testing::MatchesRegex("File fault\\. .+")));
    EXPECT_EQ(loader.parsed.back(), "old");
    EXPECT_EQ(File(kTarget), "missing");

    Run(1);
    // With both files back, the second half calls the refresh directly. It logs the same failure
    // but does not parse.
    Cache("old");
    TakeLog();
    loader.DownloadNewFile();
    Run(1);
    EXPECT_THAT(stage.device.log,
                ElementsAre("Download Failed, invalid URL", StartsWith("File fault. ")));
    EXPECT_EQ(File(kTarget) + File(kCatalogueFile), "oldold");
  }

  // Members are built in this order and destroyed in reverse: the settings need the server's
  // address, and the loader needs the stage.
  test::TestServer server;
  CurrentSettings settings{Settings::ForBucket(server.Url())};
  test::Stage stage;
  Loader& loader = engine::Object::Create("Loader").Add<Loader>();
};

TEST_F(RemoteFeedLoaderTest, AFirstRunParsesItsDownloadAndDoesNotRefresh) {
  RunWhole();

  EXPECT_THAT(loader.parsed, ElementsAre("new"));
  EXPECT_EQ(File(kTarget), "new");
  // One request in fourteen seconds means that a first run neither probes nor refreshes.
  EXPECT_EQ(server.Requests().size(), 1U);
  EXPECT_THAT(stage.device.requestedPermissions,
              ElementsAre("android.permission.READ_EXTERNAL_STORAGE",
                          "android.permission.WRITE_EXTERNAL_STORAGE"));
}

TEST_F(RemoteFeedLoaderTest, ALaterRunParsesAfterOneSecondAndRefreshesAfterTenMoreEvenWhileHidden) {
  Cache("old");
  loader.Owner().Hide();
  Start();
  Run(0.75);
  EXPECT_THAT(loader.parsed, IsEmpty());
  Run(0.5);
  EXPECT_THAT(loader.parsed, ElementsAre("old"));
  // The clock stands at 10.75 seconds here, just short of the refresh due at 11; one more second
  // passes it.
  Run(9.5);
  EXPECT_THAT(server.Requests(), IsEmpty());
  Run(1);

  EXPECT_EQ(File(kTarget) + File(kCatalogueFile), "newnew");
  // The refresh replaces the files and calls OnRefresh, but the new text is not parsed in this
  // run.
  EXPECT_THAT(loader.parsed, ElementsAre("old"));
  EXPECT_EQ(loader.refreshes, 1);
}

TEST_F(RemoteFeedLoaderTest, TheShortRoutineRefreshesAtOnce) {
  Cache("old");
  loader.StartFeed(ShortCatalogueFeed("Activations", ".csv"));
  Run(1.5);
  EXPECT_THAT(loader.parsed, ElementsAre("old"));
  EXPECT_EQ(File(kCatalogueFile), "new");
}

TEST_F(RemoteFeedLoaderTest, ABadWorkingCopyIsStillRefreshed) {
  Cache("bad");
  RunWhole();
  EXPECT_EQ(stage.TakeExceptions().size(), 1U);
  EXPECT_EQ(File(kCatalogueFile), "new");
}

TEST_F(RemoteFeedLoaderTest, FailedDownloadsChangeNoFile) {
  server.Answer(kObject, "Oops", 500);
  ExpectFailedDownloadsChangeNothing();
  // The answer breaks off after 4000 characters; that partial body must not reach a file.
  server.CutOff(kObject, std::string(4000, 'x'));
  ExpectFailedDownloadsChangeNothing();
  // The object redirects to itself, so the download can never arrive.
  server.Redirect(kObject, server.Url(kObject));
  ExpectFailedDownloadsChangeNothing();
  for (const auto& bucket : {test::TestServer::RefusingUrl(), std::string()}) {
    CurrentSettings::Get().StorageBucketUrl = bucket;
    ExpectFailedDownloadsChangeNothing();
  }
}

TEST_F(RemoteFeedLoaderTest, AfterAWriteFailsAtAnyStepTheNextStartRecovers) {
  for (const std::string file : {kTarget, kCatalogueFile}) {
    for (const auto step : {SaveStep::Create, SaveStep::Write, SaveStep::Sync, SaveStep::Rename}) {
      // Returns false for the chosen step on the chosen file, which makes that step fail, and true
      // for the rest.
      const auto fails = [&](SaveStep now, const std::filesystem::path& target) {
        return now != step || target.filename() != file;
      };
      // Cache must run before the hook exists, since it saves the same two files.
      Cache("old");
      TakeLog();
      {
        const platform::SaveHook hook(fails);
        RunWhole();
        // The first round fails as a refresh and this one as a first run, which accounts for the
        // two file faults expected below.
        std::filesystem::remove(stage.DataFolder() / kTarget);
        RunWhole();
      }
      EXPECT_EQ(stage.Logged("File fault. "), 2);
      EXPECT_EQ(stage.Logged("Download Completed"), 0);
      EXPECT_EQ(File(kCatalogueFile), "old");

      // Parsing "new" takes a first run. So a failed save must not leave the target behind: the
      // next start would then parse the old working copy and only refresh it later.
      RunWhole();
      EXPECT_EQ(loader.parsed.back(), "new");
    }
  }
}

TEST_F(RemoteFeedLoaderTest, StalledRefreshesThatOverlapLeaveWholeFiles) {
  Cache("old");
  server.Stall(kObject);
  loader.DownloadNewFile();
  loader.DownloadNewFile();
  // Plain frames are used here because Run would wait for the stalled requests.
  stage.Frames(3);
  EXPECT_EQ(File(kTarget) + File(kCatalogueFile), "oldold");

  const std::string big(300'000, 'n');
  server.Answer(kObject, big);
  Run(1);
  EXPECT_EQ(stage.Logged("NEW FILE FREQUENCIES"), 2);
  // Comparing inside EXPECT_TRUE keeps a failure from printing 300,000 characters.
  EXPECT_TRUE(File(kTarget) == big && File(kCatalogueFile) == big);
}

TEST_F(RemoteFeedLoaderTest, ADownloadThatOutlivesItsLoaderLeavesNothing) {
  Start();
  loader.Owner().Destroy();
  Run(2);
  // One comparison covers both: the target is missing and the log is empty.
  EXPECT_EQ(File(kTarget) + TakeLog(), "missing");
}

TEST_F(RemoteFeedLoaderTest, TheBlockingProbeWantsTheMarkerInTheFirstEightyCharacters) {
  // The marker has 15 characters, so 65 before it end exactly at 80 and 66 cut off its last one.
  // Since é takes two bytes in UTF-8, the limit has to count characters, not bytes.
  const auto after = [](int characters) {
    return platform::ReplaceAll(std::string(characters, '.'), ".", "é") + kMarker;
  };
  const std::tuple<std::string, int, bool> cases[] = {{after(65), 298, true},
                                                      {after(66), 200, false},
                                                      {kMarker, 299, false},
                                                      {kMarker, 404, false},
                                                      {"Please log in", 200, false}};
  for (const auto& [page, status, online] : cases) {
    server.Answer(kProbe, page, status);
    loader.DownloadNewFile();
    Run(1);
    // A refused probe ends the refresh without a log line, so an empty log means offline.
    EXPECT_EQ(!TakeLog().empty(), online) << page << status;
  }
  // The text has 13 characters, and the result is filled up to 80 with null characters.
  EXPECT_EQ(Loader::GetHtmlFromUri(server.Url(kProbe)), "Please log in" + std::string(67, '\0'));
  EXPECT_EQ(Loader::GetHtmlFromUri(test::TestServer::RefusingUrl()), "");

  // A server that never answers must give an empty text, so the blocking call needs a time limit
  // of its own.
  server.Stall(kProbe);
  EXPECT_EQ(Loader::GetHtmlFromUri(server.Url(kProbe)), "");
}

TEST_F(RemoteFeedLoaderTest, TheNonBlockingProbeWantsAnyAnswer) {
  loader.StartFeed(WisdomFeed("WisdomBeta"));
  Run(2);
  server.Answer("/WisdomNew.tsv", "newer");

  // The marker is sent but the answer is cut short, so it does not count and the file stays "new".
  // Below, a complete answer is enough, even without the marker and with status 299, which the
  // blocking probe refuses.
  server.CutOff(kProbe, kMarker);
  loader.DownloadNewFile();
  Run(1);
  EXPECT_EQ(File("WisdomBeta.tsv"), "new");

  server.Answer(kProbe, "No marker", 299);
  loader.DownloadNewFile();
  Run(1);
  EXPECT_EQ(File("WisdomBeta.tsv"), "newer");
  EXPECT_EQ(File("Wisdom.tsv"), "missing");
}

TEST_F(RemoteFeedLoaderTest, EachFeedKeepsItsFilesAndItsLog) {
  const struct {
    Feed feed;
    const char *target, *workingCopy, *firstRun, *laterRun;
  } cases[] = {
      {CatalogueFeed("ActivationsBeta", ".csv"), "ActivationsNew.csv", "Activations.csv",
       "Brfore write Activations|Download Completed , invalid URL Acti|(parse)|"
       "Download Successful, Updating Messages ActivationsBeta|File downloaded.|"
       "attempting to download and update data ActivationsBeta.csv|",
       "(parse)|Brfore write Activations|Download Completed , NEW FILE FREQUENCIES|"
       "attempting to download and update data ActivationsBeta.csv|"},
      {LocationFeed(), "LocationsNew.kml", "Tevix.kml",
       "Brfore write pyramid|Download Completed , invalid URL Locations|(parse)|"
       "Download Successful, Updating Messages |File downloaded.|",
       "(parse)|Brfore write pyramid|Download Completed , NEW PERAMIDS|"},
      {MessagesFeed("Messages"), "MessagesNew.tsv", "Messages.tsv",
       "~|Inside Save Messages|Inside Save Messages~/Messages.tsv|Brfore write Messages|(parse)|"
       "File downloaded.|Download Completed , invalid URL Noti Mes|",
       "~|Thursday|(parse)|Inside Save Messages~/Messages.tsv|Brfore write Messages|"},
      {VersionsFeed("Versions"), "VersionsNew.csv", "Versions.csv",
       "Aurelith|Inside Save Versons|Inside Save versions~/Versions.csv|Brfore write Messages V|"
       "Download Successful, Updating Messages Versions|(parse)|File downloaded.|"
       "Download Completed , invalid URL Versions|attempting to download and update version data|",
       "Aurelith|(parse)|Inside Save Versons|Inside Save versions~/Versions.csv|"
       "Brfore write Messages V|Download Completed , NEW MESSAGES VERSIONnew|"
       "attempting to download and update version data|"},
      {WisdomFeed("Wisdom"), "WisdomNew.tsv", "Wisdom.tsv",
       "Hello|Brfore write Wisdoms|Download Completed , invalid URL Acti|(parse)|"
       "Download Successful, Updating Wisdoms Wisdom|File downloaded.|"
       "attempting to download and update Wisdom Keeper data|",
       "Hello|(parse)|Brfore write Wisdom|Download Completed , NEW FILE Wisdoms|"
       "attempting to download and update Wisdom Keeper data|"},
  };
  for (const auto& [feed, target, workingCopy, firstRun, laterRun] : cases) {
    // The first pass finds no target and leaves one behind, so the second is a later run. The logs
    // are compared to the letter, odd spellings and line order included.
    for (const char* log : {firstRun, laterRun}) {
      loader.StartFeed(feed);
      Run(14);
      EXPECT_EQ(TakeLog(), log);
    }
    EXPECT_EQ(File(target) + File(workingCopy), "newnew");
  }
}

}  // namespace
}  // namespace aurelith
