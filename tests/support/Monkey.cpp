/*
 * Plays the app at random and keeps notes of the latest moves, so that a failure can be traced to
 * what led up to it. Play repeats Move, which draws one action by weight and then lets up to a few
 * frames pass; the actions send events to the app through the rig. Time passes through Frame,
 * which also counts the frames. Random choices go through Below, OneIn and AnyOf, so a change in
 * the order of those calls changes what a seed plays.
 */
#include "support/Monkey.h"

#include <algorithm>
#include <numeric>

#include "app/shell/MainLogic.h"
#include "app/shell/SettingsManager.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Control.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Rect.h"
#include "engine/web/Web.h"

namespace test {
namespace {

using namespace engine;
using platform::Key;

// Repeated entries are drawn more often. The 0 makes a frame in which no time passes.
constexpr float kFrameTimes[] = {0, 0.004f, 1.0f / 60, 1.0f / 60, 0.05f, 0.1f, 0.1f, 0.3f};
constexpr float kLongFrame = 1.0f / 3;
constexpr platform::PixelSize kScreens[] = {{540, 960},   {540, 960}, {1080, 2400}, {1920, 1080},
                                            {1536, 2048}, {320, 200}, {2000, 90},   {1, 1}};
// Screens of a smaller height, here 90 and 1, are undone at the end of Resize, so that the monkey
// does not go on with them.
constexpr int kLowestUsableScreen = 200;
constexpr const char* kTexts[] = {"a",
                                  "zoe@example.org",
                                  "Zoë van Dam",
                                  " ",
                                  "<b><size=",
                                  "{0} {} %s",
                                  "مرحبا 世界 👩‍🚀",
                                  "\xff\xc3",
                                  "\t\r\n",
                                  "../../x"};
constexpr std::size_t kRecentMoves = 40;

struct Target {
  const Object* object;
  Vec2 pixel;
  std::string path;
};

// An object that is inactive or has no Rect ends the walk for everything below it. The path of
// names is also the key under which taps are counted, so twins with the same path share a count.
void CollectControls(Object& object, std::string path, std::vector<Target>& targets) {
  Rect* rect = object.Get<Rect>();
  if (!object.IsActive() || !rect) return;
  path += '/' + object.Name();
  if (object.Get<Control>()) {
    // Cut to the screen first, so that the centre lies on the part that shows even when a control
    // hangs over the edge.
    const Box seen = rect->ScreenBounds().Within({{}, Screen::Size()});
    if (!seen.IsEmpty()) targets.push_back({&object, seen.Centre(), path});
  }
  for (Object* child : object.Children()) CollectControls(*child, path, targets);
}

/// Whether it is on the way to something that plays, which blind taps would seldom find.
bool LeadsOn(const Target& target) {
  constexpr std::string_view kNames[] = {
      "/Menu Tab", "/Activations",   "/Playlists", "/Locations", "/ACTIVATE ALL",  "/Play",
      "/Next",     "/Scan Location", "/PROCEED",   "/Button 0",  "/Frequency Scan"};
  return std::ranges::any_of(kNames, [&](auto name) { return target.path.ends_with(name); });
}

/// Tapped at every chance, these would let no scan or voice-over come to its end.
bool EndsSomething(const Target& target) {
  const std::string& path = target.path;
  return path.ends_with("/Restart") || path.find("/Stop") != path.npos ||
         (path.ends_with("/Close") && path.find("Scan") != path.npos);
}

bool IsUncovered(const Target& target) {
  const std::vector<Object*> hits = Interface::HitsAt(target.pixel);
  // The front hit may be a child of the control, such as its label; what matters is which control
  // it belongs to.
  return !hits.empty() && hits.front()->GetAbove<Control>() == target.object->Get<Control>();
}

}  // namespace

// The last move is played to its end, so the number returned can be more than was asked for.
int Monkey::Play(int frames) {
  const int start = _frames;
  while (_frames < start + frames) Move();
  return _frames - start;
}

std::string Monkey::RecentMoves() const {
  return std::accumulate(_moves.begin(), _moves.end(), std::string());
}

void Monkey::Move() {
  static constexpr std::pair<void (Monkey::*)(), int> kWeightedMoves[] = {
      {&Monkey::TapControl, 560}, {&Monkey::TapInSpace, 50},    {&Monkey::TapAnywhere, 40},
      {&Monkey::Drag, 50},        {&Monkey::UseTwoFingers, 30}, {&Monkey::TurnWheel, 50},
      {&Monkey::PressKeys, 40},   {&Monkey::PressBack, 8},      {&Monkey::Type, 60},
      {&Monkey::Wait, 40},        {&Monkey::Pause, 10},         {&Monkey::Resize, 10},
      {&Monkey::Look, 10},        {&Monkey::Restart, 1}};
  int total = 0;
  for (const auto& [move, weight] : kWeightedMoves) total += weight;
  // The weights add up to 959. A draw of 600 less 560 leaves 40, and 40 less 50 falls below zero,
  // so TapInSpace is played. Restart needs the highest draw, 958.
  int draw = Below(total);
  for (const auto& [move, weight] : kWeightedMoves) {
    if ((draw -= weight) >= 0) continue;
    (this->*move)();
    break;
  }
  Frames(Below(4));
}

// ---- Touches

void Monkey::TapControl() {
  std::vector<Target> targets;
  for (Canvas* canvas : Canvas::Sorted()) CollectControls(canvas->Owner(), "", targets);
  // A shuffle, so that among controls with equal counts chance decides and not their order in the
  // tree.
  for (std::size_t left = targets.size(); left > 1; --left) {
    std::swap(targets[left - 1], targets[Below(left)]);
  }
  const bool purposeful = OneIn(2);
  // The partition is stable to keep the shuffled order on both sides.
  if (purposeful) std::stable_partition(targets.begin(), targets.end(), LeadsOn);

  // The least tried of a few, so that in time it gets everywhere.
  constexpr int kCompared = 3;
  const Target* chosen = nullptr;
  int compared = 0;
  for (const Target& target : targets) {
    // Once a control that leads on is chosen, ordinary ones are not compared with it: with a lower
    // count they would win and undo the purpose.
    if (compared == kCompared || (chosen && purposeful && LeadsOn(*chosen) && !LeadsOn(target)))
      break;
    if (!IsUncovered(target)) continue;
    ++compared;
    if (!chosen || _timesTapped[target.path] < _timesTapped[chosen->path]) chosen = &target;
  }
  // Three times out of four a control that ends something is left alone, and time passes instead.
  if (!chosen || (EndsSomething(*chosen) && !OneIn(4))) return WaitFor(3);
  ++_timesTapped[chosen->path];
  Tap(chosen->pixel, chosen->path);
  if (OneIn(10)) Tap(chosen->pixel, "the same place");
}

void Monkey::TapInSpace() {
  std::vector<Collider*> colliders = World::Current().Root().GetAllBelow<Collider>();
  std::erase_if(colliders, [](const Collider* collider) { return !collider->IsLive(); });
  if (colliders.empty()) return;
  const Object& object = AnyOf(colliders)->Owner();
  Tap(Camera::Main()->WorldToScreen(object.Position()), object.Name());
}

void Monkey::TapAnywhere() { Tap(AnyPixel(), "anywhere"); }

void Monkey::Drag() {
  Note("drag");
  const Vec2 from = AnyPixel();
  const Vec2 to = AnyPixel();
  Touch(Kind::Down, from);
  // Frames between the steps let the app see a motion and not one jump.
  for (const float share : {0.1f, 0.5f, 1.0f}) {
    Frames(1);
    Touch(Kind::Move, Lerp(from, to, share));
  }
  // The finger is still down here, so a resize, a pause or Back meets a touch that has not ended.
  Interrupt();
  Release(to);
}

void Monkey::UseTwoFingers() {
  Note("two fingers");
  Vec2 places[] = {AnyPixel(), AnyPixel()};
  // Both fingers on one spot make a pinch that starts at distance zero.
  if (OneIn(8)) places[1] = places[0];
  for (const int finger : {0, 1}) {
    Touch(Kind::Down, places[finger], finger);
    Frames(Below(2));
  }
  for (int moves = Below(5); moves > 0; --moves) {
    const int finger = Below(2);
    places[finger] = AnyPixel();
    Touch(Kind::Move, places[finger], finger);
    Frames(1);
  }
  Interrupt();
  const int first = Below(2);
  for (const int finger : {first, 1 - first}) Release(places[finger], finger);
}

void Monkey::Tap(Vec2 pixel, const std::string& what) {
  Note("tap " + what);
  Touch(Kind::Down, pixel);
  Frames(Below(2));
  Interrupt();
  Release(pixel);
}

void Monkey::Touch(Kind kind, Vec2 pixel, int finger) {
  _rig.App().Handle(platform::TouchEvent{kind, finger, pixel.x, pixel.y});
}

void Monkey::Release(Vec2 pixel, int finger) {
  // About one touch in twenty is cancelled instead of lifted, and the app has to let go of it all
  // the same.
  Touch(OneIn(20) ? Kind::Cancel : Kind::Up, pixel, finger);
  Frames(2);
}

void Monkey::Interrupt() {
  constexpr void (Monkey::*kInterruptions[])() = {
      &Monkey::PressBack, &Monkey::Resize, &Monkey::Pause, &Monkey::TurnWheel, &Monkey::Wait};
  if (OneIn(30)) (this->*AnyOf(kInterruptions))();
}

// ---- Wheel and keys

void Monkey::TurnWheel() {
  Note("wheel");
  const Vec2 pixel = AnyPixel();
  _rig.App().Handle(platform::HoverEvent{pixel.x, pixel.y});
  // The turn is from -12 to 8, so the negative direction wins in the long run.
  _rig.App().Handle(platform::WheelEvent{static_cast<float>(Below(21) - 12), pixel.x, pixel.y});
  Frames(2);
}

void Monkey::PressKeys() {
  const auto anyKey = [this] { return static_cast<Key>(1 + Below(static_cast<int>(Key::Z))); };
  const Key keys[] = {OneIn(3) ? Key::LeftControl : anyKey(), anyKey()};
  Note(fmt::format("keys {} and {}", static_cast<int>(keys[0]), static_cast<int>(keys[1])));
  // Both keys go down before either comes up, so that Control and another key are held together.
  for (const bool down : {true, false}) {
    for (const Key key : keys) _rig.App().Handle(platform::KeyEvent{key, down});
    Frames(1);
  }
}

// A second one asks the app to quit, which the rig does not do.
void Monkey::PressBack() {
  Note("back");
  for (const bool down : {true, false}) _rig.App().Handle(platform::KeyEvent{Key::Back, down});
  Frames(1);
}

void Monkey::Type() {
  Note("type");
  _rig.App().Handle(platform::TextEvent{OneIn(20) ? std::string(2000, 'w') : AnyOf(kTexts)});
  Frames(1);
}

// ---- What happens to the app

void Monkey::Wait() { WaitFor(Below(OneIn(4) ? 90 : 12)); }

void Monkey::WaitFor(int frames) {
  Note(fmt::format("wait {} long frames", frames));
  // A long frame is a third of a second, so the 89 that Wait may ask for take nearly 30 seconds.
  for (int i = 0; i < frames; ++i) Frame(kLongFrame);
}

void Monkey::Pause() {
  Note("pause");
  _rig.App().Handle(platform::PauseEvent{true});
  // One single frame of up to 599 seconds passes while the app is paused.
  Frame(static_cast<float>(Below(600)));
  _rig.App().Handle(platform::PauseEvent{false});
}

void Monkey::Resize() {
  const platform::PixelSize size = AnyOf(kScreens);
  Note(fmt::format("resize to {}x{}", size.width, size.height));
  const platform::PixelSize before = std::exchange(_rig.device.screenSize, size);
  Frames(1);
  if (size.height >= kLowestUsableScreen) return;
  TapAnywhere();
  Look();
  _rig.device.screenSize = before;
}

void Monkey::Restart() {
  Note("restart");
  aurelith::SettingsManager::Restart();
  Frames(1);
}

void Monkey::Look() {
  if (FrameRenderer::Exists()) {
    _rig.Look();
  } else {
    Interface::Current().Paint();
  }
}

// ---- Time and chance

void Monkey::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame(AnyOf(kFrameTimes));
}

// What loads in real time is waited for, or a seed would not repeat itself.
void Monkey::Frame(float seconds) {
  constexpr double kPatience = 30;
  EXPECT_TRUE(Web::Current().WaitForPending(kPatience));
  _rig.Frame(seconds);
  ++_frames;
  if (_earth) return;
  _rig.AwaitEarthScene();
  _earth = Object::Find(aurelith::MainLogic::kEarthName);
}

void Monkey::Note(const std::string& move) {
  // The oldest note makes room first, so the list never grows past 40.
  if (_moves.size() == kRecentMoves) _moves.erase(_moves.begin());
  _moves.push_back(fmt::format("frame {}: {}\n", _frames, move));
}

Vec2 Monkey::AnyPixel() {
  // A mouse that is held may leave the window.
  const auto share = [this] { return static_cast<float>(Below(1100) - 50) / 1000; };
  // Each share is from -0.05 to 1.049, up to five per cent beyond either edge. Braces evaluate
  // from left to right, so x is drawn before y and a seed gives the same pixel with any compiler.
  return Screen::Size() * Vec2{share(), share()};
}

}  // namespace test
