/*
 * Gives a renderer a material of its own and tracks whether it shows. `ViewChanged` creates the
 * watch on the first call, `UpdateViews` tests the watched renderers, and `ReportView` raises the
 * event only when the answer differs from the stored one.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"

namespace engine {

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
  // Two nulls would compare equal, so a missing material is tested first.
  if (!material || material != _ownMaterial.lock()) {
    material = std::make_shared<Material>(MaterialOrDefault());
    _ownMaterial = material;
  }
  return material;
}

bool Renderer::IsInView() const {
  if (!IsLive()) return false;
  if (Owner().GetLayer() == Layer::Foreground)
    return View::Foreground(Screen::Size()).Sees(Bounds());
  const Camera* camera = Camera::Main();
  return camera && camera->ViewFor(Screen::Size()).Sees(Bounds());
}

Event<bool>& Renderer::ViewChanged() {
  if (!_watch) {
    _watch = std::make_unique<ViewWatch>();
    _watch->renderer = this;
    _watch->seat.Take(*_watch);
  }
  return _watch->changed;
}

void Renderer::UpdateViews() {
  // Listeners may add or destroy renderers, and with them watches, so the roster is copied and
  // each reference tested before use.
  std::vector<Ref<Renderer>> watched;
  for (const ViewWatch* watch : Roster<ViewWatch>::All()) watched.push_back(watch->renderer);
  for (const Ref<Renderer>& renderer : watched) {
    if (renderer) Guarded([&] { renderer->ReportView(renderer->IsInView()); });
  }
}

void Renderer::OnDisable() {
  Listed::OnDisable();
  if (_watch) ReportView(false);
}

void Renderer::ReportView(bool inView) {
  if (std::exchange(_watch->inView, inView) != inView) _watch->changed.Raise(inView);
}

}  // namespace engine
