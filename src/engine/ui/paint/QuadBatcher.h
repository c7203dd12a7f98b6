#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/DrawList2D.h"
#include "engine/ui/Box.h"

namespace engine {

/// Gathers quads into few draw calls. A quad joins an earlier batch of its kind when it overlaps
/// nothing that was added in between, so the picture is as if all were drawn in order.
class QuadBatcher {
 public:
  /// The corners in order around it.
  using Quad = std::array<DrawList2D::Vertex, 4>;

  /// Adds the part of `quad` that lies in `clip`.
  void Add(DrawList2D::Kind kind, const Quad& quad, const Box& clip,
           const std::shared_ptr<Texture>& texture = {});

  /// Replaces what `list` holds, and starts afresh.
  void MoveInto(DrawList2D& list);

 private:
  struct Batch {
    DrawList2D::Kind kind{};
    std::shared_ptr<Texture> texture;
    Box bounds;
    std::vector<std::uint32_t> indices;
  };

  Batch& BatchFor(DrawList2D::Kind kind, const std::shared_ptr<Texture>& texture,
                  const Box& bounds);
  void AddPolygon(Batch& batch, std::span<const DrawList2D::Vertex> corners);

  std::vector<DrawList2D::Vertex> _vertices;
  /// The largest rectangle that one opaque quad hides so far.
  Box _covered;
  /// Those past `_used` only keep their memory for the next frame.
  std::vector<Batch> _batches;
  std::size_t _used = 0;
};

}  // namespace engine
