// One visit to the real main scene, from the start of the process: the intro in real time, every
// activation scene, and 300 active pyramids behind their list. Prints a name and a figure to a
// line. Its argument is `NowMs()` at the moment when it was launched.

#include <thread>

#include "app/catalogue/ActivationButton.h"
#include "app/playback/MediaPlayerManager.h"
#include "app/shell/MainLogic.h"
#include "app/shell/PopupManager.h"
#include "common/Frames.h"
#include "common/Memory.h"
#include "common/Situations.h"
#include "common/Timing.h"
#include "engine/assets/Templates.h"
#include "engine/core/Screen.h"
#include "engine/render/FrameRenderer.h"
#include "platform/Heap.h"

namespace bench {
namespace {

using namespace aurelith;

void Report(std::string_view name, double figure) { fmt::print("{} {}\n", name, figure); }

/// Draws frames at the pace of the real program, and keeps the time of the longest.
class RealTime {
 public:
  explicit RealTime(test::Rig& rig) : _rig(rig) {}

  void Run(double seconds) {
    constexpr double kShortestMs = 1000 * test::Stage::kFrameTime;
    for (const double end = NowMs() + 1000 * seconds; NowMs() < end;) {
      const double previous = std::exchange(_frameStart, NowMs());
      const double ms = DrawFrame(_rig, static_cast<float>(_frameStart - previous) / 1000);
      _longestMs = std::max(_longestMs, ms);
      std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(kShortestMs - ms));
    }
  }

  void TapMiddle() {
    const Vec2 middle = Screen::Size() / 2.0f;
    for (const auto kind : {platform::TouchEvent::Kind::Down, platform::TouchEvent::Kind::Up}) {
      _rig.App().Handle(platform::TouchEvent{kind, 0, middle.x, middle.y});
      Run(0.1);
    }
  }

  double LongestMs() const { return _longestMs; }

 private:
  test::Rig& _rig;
  double _frameStart = NowMs();
  double _longestMs = 0;
};

/// Until a second after the hand-over. The maps, the sky and the feeds all load meanwhile.
void SitThroughIntro(test::Rig& rig) {
  constexpr int kMostSeconds = 60;
  RealTime time(rig);
  time.Run(4);
  time.TapMiddle();
  for (int second = 0; !MainLogic::AtEarth(); ++second) {
    if (second > kMostSeconds) throw std::runtime_error("the intro never hands over");
    time.Run(1);
  }
  time.Run(1);
  Report("introFrameMs", time.LongestMs());
  rig.FinishRequests();
  rig.Run(7, kLongFrame);
}

/// From the action of a row of the open menu to the end of the scene's first frame.
double TapMs(test::Rig& rig, const ActivationPtr& record) {
  // The app may have put up a popup of its own by now.
  PopupManager::sHidePopup();
  rig.OpenMenu("Activations");
  auto& row = Templates::Load(ActivationButton::kTemplate).Instantiate<ActivationButton>();
  row.Setup(record, 0);
  DrawFrame(rig);

  const double start = NowMs();
  row.PlayActivation();
  DrawFrame(rig);
  const double ms = NowMs() - start;
  row.Owner().Destroy();
  PopupManager::sHidePopup();
  return ms;
}

void SeeEveryScene(test::Rig& rig) {
  constexpr float kSecondsBetweenLooks = 10;
  double slowestTap = 0;
  for (const ActivationPtr& record : OneRecordPerScene()) {
    slowestTap = std::max(slowestTap, TapMs(rig, record));
    PlayAsPlaylist({record}, 2 * kGrownAge);
    for (int look = 0; look < static_cast<int>(kGrownAge / kSecondsBetweenLooks); ++look) {
      rig.Run(kSecondsBetweenLooks, kLongFrame);
      DrawFrame(rig);
    }
    MediaPlayerManager::sClose();
    rig.Run(3, kLongFrame);
  }
  Report("tapMs", slowestTap);
}

void Visit(double launchedMs) {
  test::Rig rig(
      {.stage = {.drawing = Drawing::OnRequest}, .start = test::RigOptions::Start::AtIntro});
  FrameRenderer::Current().Draw();
  FrameRenderer::WaitForDevice();
  Report("firstFrameMs", NowMs() - launchedMs);

  SitThroughIntro(rig);
  SeeEveryScene(rig);
  ActivatePyramids(rig, 300);
  OpenLocationList(rig);
  for (int frame = 0; frame < 60; ++frame) DrawFrame(rig);
  Report("peakMb", MemoryMb("VmHWM:"));
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  platform::ReuseFreedMemory();
  bench::Visit(argc > 1 ? std::stod(argv[1]) : bench::NowMs());
}
