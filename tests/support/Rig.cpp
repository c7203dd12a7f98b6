/*
 * Starts the real main scene against a local server and drives it by names instead of pixels. A
 * name is looked up in the tree of active objects, turned into a point on the screen by `Reach`,
 * and tapped there once it stands still. What a user could read is gathered by a separate walk
 * that tracks clipping and opacity. Time passes only through the frames that `Stage` runs, so each
 * wait here is a number of frames, apart from loading and requests, which take real time.
 */
#include "support/Rig.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/playback/MainMediaPlayer.h"
#include "app/playback/VoiceAudioManager.h"
#include "app/shell/MainLogic.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "scenes/MainScene.h"

namespace test {
namespace {

using namespace engine;
using aurelith::MainLogic;

/// Waiting in long frames keeps the intro cheap.
constexpr float kLongFrame = 0.1f;
// A label whose colour alpha times inherited opacity is no more than this counts as unseen: 0.5 *
// 0.08 = 0.04 is left out.
constexpr float kFaintest = 0.05f;

bool IsCalled(const Object& object, std::string_view name) {
  const Text* text = object.Get<Text>();
  return platform::EqualsIgnoringCase(object.Name(), name) ||
         (text && platform::EqualsIgnoringCase(text->GetText(), name));
}

// Each part of the path may lie at any depth below the one before it. Inactive objects are skipped
// with all that is below them. The search also goes on below a match with the whole path, so
// nested objects of the same name can yield one rectangle twice. The path must not be empty.
void CollectNamed(const Object& above, std::span<const std::string_view> path,
                  std::vector<Rect*>& found) {
  for (Object* object : above.Children()) {
    if (!object->IsActive()) continue;
    if (IsCalled(*object, path.front())) {
      if (path.size() > 1) {
        CollectNamed(*object, path.subspan(1), found);
      } else if (Rect* rect = object->Get<Rect>()) {
        found.push_back(rect);
      }
    }
    CollectNamed(*object, path, found);
  }
}

std::vector<Rect*> Named(std::string_view name) {
  std::vector<Rect*> found;
  CollectNamed(World::Current().Root(), platform::Split(name, '/'), found);
  return found;
}

template <class T>
T* AtOrAbove(Object* object) {
  for (; object; object = object->Parent()) {
    if (T* component = object->Get<T>()) return component;
  }
  return nullptr;
}

// An object counts as above itself; a null `object` gives false.
bool IsAtOrAbove(const Object& upper, const Object* object) {
  while (object && object != &upper) object = object->Parent();
  return object != nullptr;
}

Box WholeScreen() { return {{}, Screen::Size()}; }

// `clip` and `opacity` are passed by value, so what an object changes reaches its descendants but
// not its siblings. Opacities multiply: 0.5 inside 0.5 leaves 0.25.
void CollectTexts(Object& object, Box clip, float opacity, std::vector<std::string>& texts) {
  const Canvas* canvas = object.Get<Canvas>();
  if (!object.IsActive() || (canvas && !canvas->IsEnabled())) return;
  if (Rect* rect = object.Get<Rect>()) {
    opacity *= rect->opacity;
    const Box bounds = rect->ScreenBounds();
    if (bounds.Overlaps(clip)) {
      const Text* text = object.Get<Text>();
      if (text && text->color.a * opacity > kFaintest) texts.push_back(text->GetText());
      if (const auto* field = object.Get<InputField>()) {
        texts.push_back(field->GetText().empty() ? field->Placeholder() : field->GetText());
      }
    }
    for (const Element* element : rect->Elements()) {
      // Narrowed only after the object's own text was tested, so an object clips its children and
      // not itself.
      if (element->ClipsChildren()) clip = clip.Within(bounds);
    }
  }
  for (Object* child : object.Children()) CollectTexts(*child, clip, opacity, texts);
}

std::string Playing(const AudioPlayer& player) {
  return player.IsPlaying() ? player.Clip()->Name() : "";
}

}  // namespace

// This base is built before `Stage`, so the server answers and the settings are prepared before
// the application exists, and both outlast it.
RigSurroundings::RigSurroundings(const RigOptions& options)
    : _settings(aurelith::Settings::ForBucket(server.Url())) {
  server.ServeFolder(platform::ProgramFolder() / "assets" / "bucket");
  if (options.prepare) options.prepare(server, aurelith::CurrentSettings::Get());
}

Rig::Rig(const RigOptions& options) : RigSurroundings(options), Stage(options.stage) {
  aurelith::OpenMainScene({.skipIntro = options.start == RigOptions::Start::SkipIntro});
  Frame();
  if (options.start == RigOptions::Start::AtEarth) PassIntro();
  if (options.start == RigOptions::Start::SkipIntro) {
    AwaitEarthScene();
    Run(1, kLongFrame);
  }
}

// The maps are decoded in real time, while the scene's clock stands still.
void Rig::AwaitEarthScene() {
  using namespace std::chrono_literals;
  const auto limit = std::chrono::steady_clock::now() + 2min;
  while (!Object::Find(MainLogic::kEarthName)) {
    if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("the Earth never loads");
    std::this_thread::sleep_for(2ms);
    if (FrameRenderer::Exists()) FrameRenderer::Current().FinishLoading();
    // A frame of no length lets the app take up what has loaded without moving its clock.
    Frame(0);
  }
}

void Rig::PassIntro() {
  AwaitEarthScene();
  Run(4, kLongFrame);
  Tap("Intro Screen");
  for (int frames = 0; !MainLogic::AtEarth(); ++frames) {
    // At 0.1 seconds a frame this allows about 30 seconds of scene time.
    if (frames > 300) throw std::runtime_error("the intro never hands over");
    Frame(kLongFrame);
  }
  FinishRequests();
  // A later run reads its feeds after a second; the camera takes longer to come to rest.
  Run(7, kLongFrame);
}

// Tries all rectangles of that name in turn and returns the middle of the first that a touch would
// really hit, or nothing.
std::optional<Vec2> Rig::Reach(std::string_view name) {
  for (Rect* rect : Named(name)) {
    Object& target = rect->Owner();
    // Scrolling moves the rectangle, so its bounds are read afterwards. The search starts at the
    // parent, so a list that is itself the target is not scrolled.
    if (auto* list = AtOrAbove<ScrollView>(target.Parent())) list->ScrollIntoView(*rect);
    const Box seen = rect->ScreenBounds().Within(WholeScreen());
    if (seen.IsEmpty()) continue;
    const std::vector<Object*> hits = Interface::HitsAt(seen.Centre());
    const Control* control = hits.empty() ? nullptr : AtOrAbove<Control>(hits.front());
    if (!control) continue;
    // The hit counts if it leads to the control that the target belongs to, as with a button's
    // label, or to a control inside the target, as with a named panel around a button. Otherwise
    // something covers it, and the next match is tried.
    if (control == AtOrAbove<Control>(&target) || IsAtOrAbove(target, &control->Owner())) {
      return seen.Centre();
    }
  }
  return std::nullopt;
}

bool Rig::CanTap(std::string_view name) { return Reach(name).has_value(); }

void Rig::Tap(std::string_view name) {
  constexpr float kStill = 0.3f;
  constexpr int kFramesToStand = 6;
  std::optional<Vec2> place;
  int standing = 0;
  const auto stands = [&] {
    const std::optional<Vec2> before = std::exchange(place, Reach(name));
    // Counts looks in a row that moved less than `kStill`. Losing the target or a larger move
    // starts again from zero, so at least seven looks are needed for six still steps.
    standing = place && before && glm::distance(*place, *before) < kStill ? standing + 1 : 0;
    return standing >= kFramesToStand;
  };
  // A target that can be reached but is still moving after two seconds is tapped where it was last
  // seen; only one that cannot be reached throws.
  if (!RunUntil(stands, 2) && !place) {
    throw std::runtime_error(fmt::format("\"{}\" cannot be tapped", name));
  }
  TapAt(*place);
}

void Rig::OpenMenu(std::string_view row) {
  Tap("Menu Tab");
  // Lets the menu slide in before one of its rows is looked up.
  Settle();
  Tap(fmt::format("Main Menu/{}", row));
  Settle();
}

void Rig::OpenFromSidebar(std::string_view row) {
  Tap("Side Bar Button");
  Tap(fmt::format("Side Bar/{}", row));
  Settle();
  FinishRequests();
}

// Takes the first match among active objects. Unlike `Tap`, it asks neither whether it is on the
// screen nor whether it is covered.
Rect& Rig::Find(std::string_view name) {
  const std::vector<Rect*> found = Named(name);
  if (found.empty()) throw std::runtime_error(fmt::format("nothing is called \"{}\"", name));
  return *found.front();
}

std::vector<std::string> Rig::VisibleTexts() const {
  std::vector<std::string> texts;
  CollectTexts(World::Current().Root(), WholeScreen(), 1, texts);
  return texts;
}

// Compares letter case, unlike the lookup by name, and the whole of `text` must lie within one
// label or field.
bool Rig::Sees(std::string_view text) const {
  const std::vector<std::string> texts = VisibleTexts();
  return std::any_of(texts.begin(), texts.end(),
                     [text](const std::string& seen) { return seen.find(text) != seen.npos; });
}

std::string Rig::Voice() const { return Playing(*aurelith::VoiceAudioManager::Instance()._audio); }

std::string Rig::Tone() const { return Playing(*aurelith::MainMediaPlayer::Instance()._audio); }

}  // namespace test
