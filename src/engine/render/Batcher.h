#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/render/Presence.h"
#include "engine/render/Projector.h"

namespace engine {

class Object;
class Renderer;

/// Gathers what the renderers of a layer show into few draw calls. It needs no graphics device.
/// The materials and meshes that it is handed must live until the frame has been drawn.
class Batcher {
 public:
  /// Starts afresh, asks every live renderer of the layer, and puts the batches in order.
  /// `smoothRims` feathers the open edges of glowing meshes.
  void Collect(Layer layer, const View& view, bool smoothRims = true);

  /// Opaque first, then by the materials' order, blended ones from back to front before additive.
  std::span<const Batch* const> Batches() const { return _ordered; }

  /// What covers the whole picture; its alpha says how far.
  Color Flash() const { return _flash; }

  // ---- For `Renderer::Draw`. All colours are multiplied by the material's, and by the tint of
  // the envelopes around the renderer.

  /// What the layer is being seen from.
  const View& CurrentView() const { return _view; }

  void AddMesh(const Mesh& mesh, const Mat4& matrix, const Material& material, Color tint = kWhite);

  /// `matrix` places the points in the world; null when they are there already.
  void AddLine(const Line& line, const Material& material, const Mat4* matrix = nullptr);

  /// Positions and sizes are in the world.
  void AddSprites(std::span<const Sprite> sprites, SpriteShape shape, const Material& material);

  void AddLiquid(const Mesh& mesh, const Mat4& matrix, const Material& material, Color tint,
                 float level);
  void AddAtmosphere(const Sphere& globe, const Material& material, Color tint);
  void AddFlare(Flare flare);
  void AddFlash(Color color);

 private:
  /// A small mesh that waits to be copied into its batch in order of distance.
  struct Deferred {
    Batch* batch;
    const Mesh* mesh;
    Mat4 matrix;
    Color color;
    float distance;
  };

  void Ask(const Renderer& renderer, Layer layer);
  /// Whether any of it can show.
  bool IsSeen(const Sphere& bounds, const Material& material) const;
  void GatherEnvelopes();
  Presence PresenceOf(const Object& object) const;
  Line DrawnPart(const Line& line);
  Batch& BatchFor(Batch::Kind kind, const Material& material);
  Batch& NewBatch(Batch::Kind kind, const Material& material);
  void DrawFlare(const Flare& flare);
  void PutInOrder();

  View _view;
  Projector _projector;
  /// Kept from frame to frame for the sake of their memory; the first `_used` are this frame's.
  std::vector<std::unique_ptr<Batch>> _batches;
  std::size_t _used = 0;
  std::vector<const Batch*> _ordered;
  std::vector<Deferred> _deferred;
  std::vector<Flare> _flares;
  std::vector<Sphere> _globes;
  /// The renderer that last showed a globe. It is asked first, so that all that the globe hides can
  /// be left out.
  Ref<const Renderer> _globeRenderer;
  std::unordered_map<const Object*, Presence> _enveloped;
  /// Of the renderer that is drawing.
  Presence _presence;
  std::vector<Vec3> _drawnPoints;
  std::size_t _spritesLeft = 0;
  bool _smoothRims = true;
  Color _flash = kClear;
};

}  // namespace engine
