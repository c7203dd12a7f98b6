#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Settings.h"
#include "support/Stage.h"
#include "support/TestServer.h"

namespace engine {
class Rect;
}

namespace test {

struct RigOptions {
  enum class Start {
    AtEarth,    ///< The intro has been tapped through and the feeds have loaded.
    AtIntro,    ///< Only the first frame has run.
    SkipIntro,  ///< As with `--skip-intro`: at the Earth, with no feed loaded.
  };

  StageOptions stage;
  Start start = Start::AtEarth;
  /// Runs before the app starts. The server holds the sample bucket, and the settings point at it.
  std::function<void(TestServer&, aurelith::Settings&)> prepare;
};

/// What has to stand before the app starts and after it has ended.
class RigSurroundings {
 public:
  TestServer server;

 protected:
  explicit RigSurroundings(const RigOptions& options);

 private:
  aurelith::CurrentSettings _settings;
};

/// The real main scene without a window, used as a person would: by what can be seen, touched and
/// heard.
///
/// A control is named by its object's name or by the whole text of its label, in any letter case.
/// Names of objects above it narrow that down: "Popup/Close", "Still Water/More".
class Rig : public RigSurroundings, public Stage {
 public:
  explicit Rig(const RigOptions& options = {});

  /// Waits in real time, with the clock standing still, until the globe has loaded.
  void AwaitEarthScene();
  /// Waits for the prompt, taps, and runs until the hand-over and the feeds are done.
  void PassIntro();

  /// Long enough for any slide or fold to end.
  void Settle() { Run(0.6f); }

  /// Scrolls to the control, waits for it to stand still and taps its middle through the real hit
  /// test. Throws when it is hidden, covered or off the screen.
  void Tap(std::string_view name);
  /// Whether `Tap` would reach it now. It may scroll.
  bool CanTap(std::string_view name);
  /// Opens the main menu, taps one of its rows and lets the panel slide in.
  void OpenMenu(std::string_view row);
  /// The same for the side bar. It also waits for what the row fetches.
  void OpenFromSidebar(std::string_view row);

  /// The rectangle of a shown control or label; throws when there is none.
  engine::Rect& Find(std::string_view name);

  /// The texts of the labels and fields that are on the screen, whatever lies in front of them.
  std::vector<std::string> VisibleTexts() const;
  /// Whether one of those contains `text`.
  bool Sees(std::string_view text) const;

  /// The clips that are playing, such as "Tevix.ogg"; empty for silence.
  std::string Voice() const;
  std::string Tone() const;

 private:
  std::optional<engine::Vec2> Reach(std::string_view name);
};

}  // namespace test
