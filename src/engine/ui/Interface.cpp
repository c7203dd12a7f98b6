/*
 * Runs all canvases through one frame: events, layout and painting. The tree walks are done by
 * small walkers, which find the objects under a pixel, find the topmost open closer, or draw. They
 * visit the canvases in sorted order from back to front, so what is found last lies on top.
 * Whatever depends on places calls `Layout` first. Painting fills one draw list per stage, which
 * `Drawing` then hands out.
 */
#include "engine/ui/Interface.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Focus.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/Walker.h"
#include "engine/ui/paint/Atlas.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/paint/QuadBatcher.h"
#include "engine/ui/text/Fonts.h"

namespace engine {
namespace {

class HitFinder final : public Walker {
 public:
  explicit HitFinder(Vec2 pixel) : _pixel(pixel) {}

  std::vector<Object*> hits;  ///< Back to front.

 private:
  // Opacity is not asked about, so a faded element can still be hit, unlike in `Drawer`.
  bool Wants(const Placement& placement) const override { return placement.clip.Contains(_pixel); }

  void Enter(Element& element, const Placement& placement) override {
    // An object with several elements that take touches is listed once, as long as they are
    // entered one after another.
    if (!element.takesTouches || (!hits.empty() && hits.back() == &element.Owner())) return;
    // The padding is in the element's own units, so the pixel is brought back into them before the
    // test.
    const Box area = Box{{}, placement.size}.Grown(element.touchPadding);
    if (area.Contains(placement.toScreen.Inverse()(_pixel))) hits.push_back(&element.Owner());
  }

  Vec2 _pixel;
};

/// The topmost closer that is open.
class BackKeyFinder final : public Walker {
 public:
  BackKeyCloser* topmost = nullptr;

 private:
  bool Wants(const Placement& /*placement*/) const override { return true; }

  void Enter(Element& element, const Placement& /*placement*/) override {
    auto* closer = dynamic_cast<BackKeyCloser*>(&element);
    // Later finds replace earlier ones, which leaves the topmost.
    if (closer && closer->IsOpen()) topmost = closer;
  }
};

class Drawer final : public Walker {
 public:
  Drawer(QuadBatcher& batcher, Atlas& atlas) : _batcher(batcher), _atlas(atlas) { _leans = true; }

 private:
  bool Wants(const Placement& placement) const override { return placement.opacity > 0; }

  void Enter(Element& element, const Placement& placement) override {
    Painter painter(_batcher, _atlas, placement);
    element.Draw(painter);
  }

  void Leave(Element& element, const Placement& placement) override {
    Painter painter(_batcher, _atlas, placement);
    element.DrawOver(painter);
  }

  QuadBatcher& _batcher;
  Atlas& _atlas;
};

}  // namespace

struct Interface::Parts {
  void PaintStage(Canvas::Stage stage, DrawList2D& list) {
    Drawer drawer(batcher, atlas);
    for (Canvas* canvas : Canvas::Sorted()) {
      if (canvas->stage == stage) drawer.Walk(*canvas);
    }
    // Emptied into the list after each stage, so that the quads of the two stages stay apart.
    batcher.MoveInto(list);
  }

  void Paint() {
    PaintStage(Canvas::Stage::Backdrop, backdrop);
    PaintStage(Canvas::Stage::Overlay, overlay);
  }

  // Members are built in this order and destroyed in reverse, so the fonts and the atlas outlive
  // those below them.
  Fonts fonts;
  Atlas atlas;
  QuadBatcher batcher;
  Focus focus;
  TouchRouter touches;
  DrawList2D backdrop;
  DrawList2D overlay;
};

Interface::Interface() : _parts(std::make_unique<Parts>()) {}

Interface::~Interface() = default;

std::vector<Object*> Interface::HitsAt(Vec2 pixel) {
  Layout();
  HitFinder finder(pixel);
  for (Canvas* canvas : Canvas::Sorted()) finder.Walk(*canvas);
  // Found back to front, but callers expect the topmost first.
  std::reverse(finder.hits.begin(), finder.hits.end());
  return std::move(finder.hits);
}

bool Interface::ScrollsAt(Vec2 pixel) {
  const std::vector<Object*> hits = HitsAt(pixel);
  return !hits.empty() && hits.front()->GetAbove<ScrollView>();
}

void Interface::HandleEvents() {
  _parts->focus.Update();
  _parts->touches.Update();
  if (!Input::KeyDown(Key::Back)) return;
  // The updates above may have changed the tree, so places are settled again before the search.
  Layout();
  BackKeyFinder finder;
  for (Canvas* canvas : Canvas::Sorted()) finder.Walk(*canvas);
  if (!finder.topmost) return;
  // Taken only once a closer is found; otherwise the key press stays there for others to read. It
  // is taken before `Close` runs, so code called from there no longer finds it.
  Input::TakeKeyDown(Key::Back);
  BackKeyCloser& closer = *finder.topmost;
  Guarded([&closer] { closer.Close(); }, &closer.Owner());
}

void Interface::Layout() {
  for (Canvas* canvas : Canvas::Sorted()) canvas->Area().RebuildLayout();
}

void Interface::Paint() {
  Layout();
  _parts->Paint();
  if (_parts->atlas.IsFull()) {
    // Most of what it holds is no longer on the screen.
    _parts->atlas.Clear();
    // Clearing gives up the places that the first pass drew from, so both stages are painted
    // again, not just the one that filled the atlas.
    _parts->Paint();
  }
}

const DrawList2D& Interface::Drawing(Canvas::Stage stage) const {
  return stage == Canvas::Stage::Backdrop ? _parts->backdrop : _parts->overlay;
}

}  // namespace engine
