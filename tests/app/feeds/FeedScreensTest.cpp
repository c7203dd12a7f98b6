/*
 * Drives the whole app through a Rig, by taps and simulated time, to check the screens fed from
 * remote tables, texts and pictures. A prepare function sets the server's answers or the settings
 * before the app starts. Tests about several runs share one data folder between two Rigs, and the
 * first Rig ends before the second starts. The last test needs no app: it loads pictures straight
 * into a SchumanResonance on a bare panel.
 */
#include "app/feeds/SchumanResonance.h"
#include "app/feeds/WisdomKeepersDatabase.h"
#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Files.h"
#include "support/Rig.h"

namespace aurelith {
namespace {

using test::Rig;
using test::TestServer;
using testing::ElementsAre;
using Start = test::RigOptions::Start;

constexpr const char* kMessagesHeader = "Title\tDate\tHour\tMinute\tampm\tMessage\n";
constexpr const char* kVersionsHeader = "iosVersion,androidVersion,desktopVersion,Required\n";

// Captures by value, because the returned function runs later, when the Rig is built.
auto Serving(const std::string& path, const std::string& body) {
  return [=](TestServer& server, Settings&) { server.Answer(path, body); };
}

/// Counted from the top.
void ReadMessage(Rig& rig, int row) {
  rig.Settle();
  Object& rows = rig.Find("Messages Card/Rows").Owner();
  rig.TapAt(Rect::Of(*rows.Children()[row]).ScreenBounds().Centre());
  rig.Settle();
}

// The badge is the button's first child and is hidden when nothing is unread. Its label is read
// only while shown, so the empty string stands for no badge.
std::string Badge(Rig& rig) {
  const Object& button = rig.Find("Messages Button").Owner();
  return button.Children().front()->IsShown()
             ? rig.Find("Badge/Label").Owner().Need<Text>().GetText()
             : "";
}

TEST(FeedScreens, ThePackagedBucketFillsEveryOneOfThem) {
  Rig rig({.prepare = [](TestServer&, Settings& settings) {
    settings = Settings::ForBucket(platform::FileUrl(platform::ProgramFolder() / "assets/bucket"));
  }});
  EXPECT_EQ(Badge(rig), "3");
  EXPECT_EQ(rig.Logged("Update is not required"), 1);
  rig.OpenFromSidebar("Notice board");
  EXPECT_TRUE(rig.Sees("A few quiet minutes"));
  rig.Tap("Notice Card/Close");
  rig.OpenFromSidebar("Earth resonance");
  EXPECT_TRUE(rig.Find("Resonance Card/Picture").Owner().Need<Image>().sprite.texture);
  rig.Tap("Resonance Card/Close");

  rig.OpenMenu("Wisdom Keepers");
  for (const char* keeper : {"Meravine", "Ithane", "Tovan", "Tyvra"}) {
    rig.Tap(fmt::format("{}/Header", keeper));
    rig.Settle();
    EXPECT_TRUE(rig.CanTap(fmt::format("{}/Wisdom Button", keeper))) << keeper;
  }
  // The bucket's address was replaced by a folder of files, so a request to the server would mean
  // that some screen ignored the setting.
  EXPECT_TRUE(rig.server.Requests().empty());
}

TEST(FeedScreens, TheBadgeCountsTheUnreadOfTheNewestThreeAcrossRuns) {
  const test::TempFolder data;
  // The rows are out of order on purpose. By date the newest three are Newest, Third and Second,
  // so Oldest must not appear or be counted.
  const std::string table = std::string(kMessagesHeader) +
                            "Newest\t2024-3-7\t10\t00\tam\tfour\n\n"
                            "Oldest\t2024-1-1\t1\t00\tpm\tone\n"
                            "Second\t2024-2-1\t1\t00\tpm\ttwo\n"
                            "Third\t2024-3-1\t1\t00\tpm\tthree\n";
  const test::RigOptions options{.stage = {.zone = "Europe/Paris", .dataFolder = data.Path()},
                                 .prepare = Serving("/MessagesNew.tsv", table)};
  {
    Rig rig(options);
    EXPECT_EQ(Badge(rig), "3");
    EXPECT_FALSE(rig.Sees("Newest"));
    rig.Tap("Messages Button");
    // The card lists the newest message last, so row 2 of the three is Newest.
    ReadMessage(rig, 2);
    // Table hours are seven behind UTC: 10:00 am is 17:00 UTC, which is 18:00 in Paris in March.
    EXPECT_TRUE(rig.Sees("<b>Newest</b>\n06:00 PM - March 07, 2024\n<size=80%>four</size>"));
    EXPECT_TRUE(rig.Sees("NEWEST"));
    EXPECT_FALSE(rig.Sees("Oldest"));
    EXPECT_EQ(Badge(rig), "2");
    rig.Tap("Popup/OK");
    // The same button closes the card again.
    rig.Tap("Messages Button");
    rig.Settle();
    EXPECT_FALSE(rig.Sees("Newest"));
  }

  // A new Rig on the same folder still counts two, so the read mark was saved. The reload below
  // must not lose it either: reading the other two rows has to hide the badge.
  Rig rig(options);
  EXPECT_EQ(Badge(rig), "2");
  rig.Tap("Side Bar Button");
  rig.Tap("Developer");
  rig.Tap("Messages/RELOAD");
  rig.Run(1.5f, 0.1f);
  rig.Tap("Messages Button");
  for (const int row : {0, 1}) {
    ReadMessage(rig, row);
    rig.Tap("Popup/OK");
  }
  EXPECT_EQ(Badge(rig), "");
}

TEST(FeedScreens, BadWorkingCopiesAreRefreshedAndTheNextRunDemandsTheUpdate) {
  const test::TempFolder data;
  // Existing target files, even empty ones, make this a later run, which parses the working copies
  // before it refreshes them. Each copy below has a row with too few cells, so each of the three
  // loaders throws once.
  for (const char* target : {"MessagesNew.tsv", "VersionsNew.csv", "WisdomNew.tsv"}) {
    platform::WriteFileAtomically(data.Path() / target, "");
  }
  platform::WriteFileAtomically(data.Path() / "Messages.tsv", std::string(kMessagesHeader) + "x\n");
  platform::WriteFileAtomically(data.Path() / "Versions.csv", std::string(kVersionsHeader) + "1\n");
  platform::WriteFileAtomically(data.Path() / "Wisdom.tsv", "WisdomKeeper\tTitle\nTyvra\n");
  const test::RigOptions options{
      .stage = {.dataFolder = data.Path()},
      .prepare = Serving("/VersionsNew.csv", std::string(kVersionsHeader) + "1,2,1,YES\n1,3,1,no")};
  {
    Rig rig(options);
    EXPECT_EQ(rig.TakeExceptions().size(), 3u);
    rig.Tap("Messages Button");
    rig.Run(5, 0.25f);
    EXPECT_TRUE(rig.Sees("No messages yet"));
    rig.FinishRequests();
    rig.FinishRequests();
    // The versions loader refreshes the messages once more.
    EXPECT_EQ(rig.server.Requests("/MessagesNew.tsv").size(), 2u);
    // The refreshed table, which requires build 2, is on disk by now, but only the next start
    // parses it.
    EXPECT_FALSE(rig.Sees("UPDATE REQUIRED"));
  }

  Rig rig(options);
  EXPECT_EQ(Badge(rig), "3");
  EXPECT_EQ(rig.Logged("Wisdom 4"), 1);
  EXPECT_TRUE(rig.Sees("UPDATE REQUIRED"));
  // The demand cannot be closed, and it also keeps the menu behind it out of reach.
  EXPECT_FALSE(rig.CanTap("Popup/OK") || rig.CanTap("Popup/Close") || rig.CanTap("Menu Tab"));
}

TEST(FeedScreens, AWisdomOpensItsTextAndOnlyAWebAddress) {
  // The rows cover a button type other than url, a web address under "url", a file address under
  // "URL", and a keeper name in the wrong case. Only the second may open a page.
  Rig rig({.prepare = Serving("/WisdomNew.tsv",
                              "WisdomKeeper\tTitle\tButtonText\tButtonType\tButtonAction\tMessage\n"
                              "Tovan\tPlain\tGo\tLink\thttps://example.org/no\tone\n"
                              "Tovan\tLinked\tGo\turl\thttps://example.org/yes\ttwo\n"
                              "Tovan\tSly\tGo\tURL\tfile:///etc/passwd\tthree\n"
                              "tovan\tStray\t\t\t\tfour\n")});
  rig.OpenMenu("Wisdom Keepers");
  rig.Tap("Tovan/Header");
  rig.Tap("Tovan/one");
  rig.Tap("Popup/OK");
  for (const char* row : {"Tovan/two", "Tovan/three"}) {
    rig.Tap(row);
    rig.Tap("Popup/GO");
  }
  EXPECT_THAT(rig.device.openedPages, ElementsAre("https://example.org/yes"));
  EXPECT_FALSE(rig.Sees("Stray"));
  EXPECT_EQ(rig.Find("Tovan/Face").Size(), Vec2(386, 100));

  const float bodyHeight = rig.Find("Tovan/Mask").Height();
  WisdomKeepersDatabase::Instance().DownloadMessagesData();
  rig.Run(1.5f, 0.1f);
  EXPECT_EQ(rig.Logged("Wisdom 3"), 2);
  // The reload must replace the rows; if it appended them, the body would grow.
  EXPECT_EQ(rig.Find("Tovan/Mask").Height(), bodyHeight);
  rig.Tap("Wisdom Keepers Panel/Close");
  rig.Settle();
  EXPECT_TRUE(rig.CanTap("Menu Tab"));
}

TEST(FeedScreens, TheWebCardsFetchAtEachOpeningAndFitEveryScreen) {
  Rig rig({.start = Start::SkipIntro});
  EXPECT_TRUE(rig.server.Requests().empty());
  // Even the body of a 404 answer is shown. An answer that breaks off is not, so the second
  // opening keeps the earlier text although it did send a request.
  rig.server.Answer("/notice.txt", "Gone fishing", 404);
  rig.OpenFromSidebar("Notice board");
  rig.Tap("Notice Card/Close");
  rig.server.CutOff("/notice.txt", "Half of this");
  rig.OpenFromSidebar("Notice board");
  EXPECT_TRUE(rig.Sees("Gone fishing"));
  EXPECT_EQ(rig.server.Requests("/notice.txt").size(), 2u);
  rig.TapAt({5, 5});

  for (const platform::PixelSize screen : {platform::PixelSize{1080, 2400}, {1920, 1080}}) {
    for (const int height : {340, 3000}) {
      rig.device.screenSize = screen;
      rig.server.Answer("/resonance.png", Picture::Blank(510, height).EncodePng());
      rig.OpenFromSidebar("Earth resonance");
      const Box card = rig.Find("Resonance Card/Card").ScreenBounds();
      const Box picture = rig.Find("Resonance Card/Picture").ScreenBounds();
      // Clipping the card to the screen must not change its size, which proves that it lies wholly
      // inside; the picture is checked against the card in the same way.
      EXPECT_EQ(card.Within({{}, Screen::Size()}).Size(), card.Size());
      EXPECT_EQ(picture.Within(card).Size(), picture.Size());
      // Without this lower limit, a picture shrunk to almost nothing would also fit.
      EXPECT_GT(picture.Size().y, 0.25f * Screen::Size().y);
      rig.Tap("Resonance Card/Close");
    }
  }
}

TEST(SchumanResonance, TakesOnlyASoundPictureAndCanSizeItsFrameToTheScreen) {
  TestServer server;
  test::Stage stage;
  stage.device.screenSize = {1080, 1920};
  Object& panel = Object::Create("Panel");
  auto& resonance = panel.Add<SchumanResonance>();
  resonance.URL = server.Url("/picture");
  resonance._bg = resonance._image = Rect::Of(panel).Add<Image>(kClear);
  resonance._resizeOnLoadMode = SchumanResonance::ResizeOnLoadMode::LoadSize;
  resonance._sizeBuffer = 20;
  const auto load = [&](const std::string& body, int status) {
    server.Answer("/picture", body, status);
    resonance.LoadSchumanResonance();
    stage.FinishRequests();
  };

  const std::string png = Picture::Blank(510, 340).EncodePng();
  // A PNG's width follows the 8-byte signature and the header chunk's length and type, 4 bytes
  // each. Changing its second byte turns 510 into 8,323,582, and the chunk's checksum no longer
  // matches.
  constexpr std::size_t kWidthOffset = 16;
  load(png, 404);
  load("<html>", 200);
  load(std::string(png).replace(kWidthOffset + 1, 1, "\x7f"), 200);
  EXPECT_FALSE(resonance._image->sprite.texture);

  load(png, 200);
  EXPECT_EQ(resonance._image->color, kWhite);
  // The 1080-pixel screen holds the 510-pixel picture twice over, so the scale is 2. The frame is
  // 510 * 2 + 20 = 1040 wide and 340 * 2 + 20 = 700 high.
  EXPECT_EQ(resonance._bg->Area().SizeDelta(), Vec2(1040, 700));

  // The panel goes while its request is under way. The log line of a finished load must still be
  // there just once, from the good picture.
  resonance.LoadSchumanResonance();
  panel.Destroy();
  stage.FinishRequests();
  EXPECT_EQ(stage.Logged("1080 2"), 1);
}

}  // namespace
}  // namespace aurelith
