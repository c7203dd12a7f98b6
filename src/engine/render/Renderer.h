#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/render/Listed.h"
#include "engine/render/Material.h"
#include "engine/render/Sphere.h"

namespace engine {

class Batcher;

/// Base of everything that is drawn in space, in the layer of its object (`Object::SetLayer`).
/// A subclass that overrides `OnEnable` or `OnDisable` calls the base's.
class Renderer : public Listed<Renderer> {
 public:
  /// May be shared with other renderers. Without one it glows white.
  std::shared_ptr<Material> material;

  /// Makes `material` a copy that is this renderer's alone, unless it already is that copy.
  const std::shared_ptr<Material>& OwnMaterial();

  /// Whether it is live and its bounds reach into the picture.
  bool IsInView() const;

  /// Raised with the new answer of `IsInView` at the end of a frame in which that has changed, and
  /// at once when it stops being live. It starts out of view.
  Event<bool>& ViewChanged();

  /// Raises `ViewChanged` wherever it is due. Part of every frame, drawn or not.
  static void UpdateViews();

  /// In the world.
  virtual Sphere Bounds() const = 0;

  /// Hands over what it shows. May be called any number of times a frame, or not at all.
  virtual void Draw(Batcher& batcher) const = 0;

  static constexpr auto Fields() { return std::tuple{Field{"material", &Renderer::material}}; }

 protected:
  void OnDisable() override;

  const Material& MaterialOrDefault() const { return material ? *material : kDefaultMaterial; }

 private:
  /// Exists only once somebody listens, so that the other renderers cost no view test.
  struct ViewWatch {
    Ref<Renderer> renderer;
    Event<bool> changed;
    bool inView = false;
    Roster<ViewWatch>::Seat seat;
  };

  static inline const Material kDefaultMaterial;

  void ReportView(bool inView);

  std::weak_ptr<Material> _ownMaterial;
  std::unique_ptr<ViewWatch> _watch;
};

}  // namespace engine
