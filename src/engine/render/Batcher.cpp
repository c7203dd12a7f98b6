/*
 * Sorts what a layer's renderers show into batches, one for each draw call. `Collect` clears the
 * last frame's state and asks the renderers one by one; they answer through the `Add` methods,
 * which read the `_presence` that `Ask` has set for the renderer at hand. Flares and small
 * alpha-blended meshes are only noted down at first: a flare needs to know every globe that may
 * cover it, and the meshes have to be copied from back to front. `PutInOrder` comes last, as it
 * fills the batches that wait for such meshes before it sorts them all.
 */
#include "engine/render/Batcher.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/Object.h"
#include "engine/render/Envelope.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Copying a mesh of more vertices costs more than a draw call of its own.
constexpr std::size_t kLargestBatchedMesh = 400;

constexpr int kAtmosphereSegments = 64;
/// In radii. The air starts behind the globe's edge, so that no gap opens between the two.
constexpr float kAtmosphereOverlap = 0.02f;

/// One spot of a lens flare, on the way from the sun (1) through the picture's middle (0).
struct FlareSpot {
  Batch::Kind kind;
  float place;
  /// In interface units.
  Vec2 halfSize;
  Color color;
};

// The first four sit on the sun, the others along the line through the middle. With the sun 200
// pixels to the right of it, the place -0.3 lies 60 pixels to the left.
constexpr std::array<FlareSpot, 8> kFlareSpots{{
    {Batch::Kind::HaloSprite, 1, {150, 150}, {1, 0.9f, 0.8f, 0.75f}},
    {Batch::Kind::HaloSprite, 1, {260, 5}, {0.6f, 0.85f, 1.4f, 0.6f}},
    {Batch::Kind::StarSprite, 1, {80, 80}, {1.6f, 1.6f, 1.6f, 1}},
    {Batch::Kind::RoundSprite, 1, {20, 20}, {3, 3, 3, 1}},
    {Batch::Kind::RoundSprite, 0.55f, {14, 14}, {0.5f, 1, 1.4f, 0.12f}},
    {Batch::Kind::RoundSprite, -0.3f, {26, 26}, {0.8f, 0.6f, 1.5f, 0.1f}},
    {Batch::Kind::RoundSprite, -0.55f, {11, 11}, {1, 1, 0.8f, 0.16f}},
    {Batch::Kind::RoundSprite, -0.9f, {50, 50}, {0.3f, 0.9f, 1.4f, 0.08f}},
}};
constexpr float kBrightestFlare = 3;
/// How softly a flare sets: in radii of a globe, and in halves of the picture.
constexpr float kFlareGlobeFade = 0.05f;
constexpr float kFlareEdgeFade = 0.35f;

// Batches point to their material, so this one has to outlive the frame. It needs no depth test,
// because `DrawFlare` works out how far the globes cover the sun.
const Material kFlareMaterial{.depthTest = false, .order = std::numeric_limits<int>::max()};

// Whether both can go into one draw call. Colours may differ, since they travel with the vertices;
// what only surfaces use is not compared for lines and sprites.
bool DrawAlike(Batch::Kind kind, const Material& a, const Material& b) {
  if (&a == &b) return true;
  if (a.blendMode != b.blendMode || a.depthTest != b.depthTest || a.order != b.order) return false;
  return kind != Batch::Kind::Surface ||
         (a.shader == b.shader && a.doubleSided == b.doubleSided && a.texture == b.texture &&
          a.emission == b.emission && a.fill == b.fill && a.reflectivity == b.reflectivity &&
          a.rimPower == b.rimPower);
}

// An opaque material shows whatever its alpha. The negated comparison also takes a NaN for
// invisible.
bool IsInvisible(const Material& material, Color color) {
  return material.blendMode != BlendMode::Opaque && !(color.a > 0);
}

Batch::Kind KindOf(SpriteShape shape) {
  if (shape == SpriteShape::Round) return Batch::Kind::RoundSprite;
  return shape == SpriteShape::Star ? Batch::Kind::StarSprite : Batch::Kind::HaloSprite;
}

/// Returns the vertices that it added.
std::span<MeshVertex> CopyInto(Batch& batch, const Mesh& mesh, const Mat4& matrix, Color color) {
  const Mesh::Drawable& source = mesh.ForDrawing();
  const glm::mat3 turn = NormalMatrix(matrix);
  const Mesh::Index first = batch.NextIndex();
  for (const auto& [position, normal, uv, own] : source.vertices) {
    batch.vertices.push_back({matrix * Vec4{position, 1}, turn * normal, uv, own * color});
  }
  // Marks where this mesh begins, so that a mirror reverses its indices alone: 0 1 2 3 4 5 becomes
  // 5 4 3 2 1 0, which turns both triangles round.
  const auto firstIndex = static_cast<std::ptrdiff_t>(batch.indices.size());
  // The mesh counts from 0, so in a batch that already holds 100 vertices its index 2 becomes 102.
  for (const Mesh::Index index : source.indices) batch.indices.push_back(first + index);
  // A mirror turns every triangle inside out.
  if (glm::determinant(turn) < 0)
    std::reverse(batch.indices.begin() + firstIndex, batch.indices.end());
  // Looks into the batch's own list, so it holds only until more vertices are added.
  return std::span(batch.vertices).subspan(first);
}

}  // namespace

void Batcher::Collect(Layer layer, const View& view, bool smoothRims) {
  _view = view;
  _smoothRims = smoothRims;
  _projector.SetView(view);
  _used = 0;
  _deferred.clear();
  _flares.clear();
  _globes.clear();
  _spritesLeft = Graphics::Quality().spriteBudget;
  _flash = kClear;
  // Has to come before the first `Ask`, which looks up the renderer's presence in the result.
  GatherEnvelopes();

  const Renderer* first = _globeRenderer.Get();
  if (first && first->IsLive()) Ask(*first, layer);
  for (const Renderer* renderer : Roster<Renderer>::All()) {
    if (renderer != first) Ask(*renderer, layer);
  }
  // By now all globes are known. The sprites that this adds still have to be sorted with the rest.
  for (const Flare& flare : _flares) DrawFlare(flare);
  PutInOrder();
}

void Batcher::Ask(const Renderer& renderer, Layer layer) {
  if (renderer.Owner().GetLayer() != layer) return;
  _presence = PresenceOf(renderer.Owner());
  if (!(_presence.tint.a > 0)) return;
  const bool hadGlobe = !_globes.empty();
  Guarded([&] { renderer.Draw(*this); }, &renderer.Owner());
  // Whoever shows the frame's first globe is asked first next time. If the remembered renderer
  // stops showing one, another takes its place here.
  if (!hadGlobe && !_globes.empty()) _globeRenderer = renderer;
}

bool Batcher::IsSeen(const Sphere& bounds, const Material& material) const {
  return bounds.radius > 0 && _projector.Sees(bounds, material.depthTest);
}

void Batcher::AddMesh(const Mesh& mesh, const Mat4& matrix, const Material& material, Color tint) {
  const Color color = material.color * tint * _presence.tint;
  const Sphere bounds = mesh.Bounds().Transformed(matrix);
  if (IsInvisible(material, color) || !IsSeen(bounds, material)) return;
  if (material.shader == Shader::Globe && material.blendMode == BlendMode::Opaque) {
    // Only the first globe becomes the occluder, but `DrawFlare` takes all of them into account.
    if (_globes.empty()) _projector.SetOccluder(bounds);
    _globes.push_back(bounds);
  }

  if (_smoothRims && material.shader == Shader::Glow && !material.texture && !mesh.Rim().empty()) {
    _projector.AddRim(BatchFor(Batch::Kind::Line, material), mesh, matrix, color,
                      material.doubleSided);
  }

  const float distance = glm::distance(bounds.centre, _view.eye);
  // Such a mesh gets a batch to itself, which is sorted by the distance of the mesh's centre.
  if (mesh.Vertices().size() > kLargestBatchedMesh) {
    Batch& batch = NewBatch(Batch::Kind::Surface, material);
    batch.mesh = &mesh;
    batch.matrix = matrix;
    batch.color = color;
    batch.distance = distance;
  } else if (material.blendMode == BlendMode::Alpha) {
    // The batch is chosen now and filled in `PutInOrder`. Its address stays good while `_batches`
    // grows, because the list holds pointers to the batches.
    _deferred.push_back(
        {&BatchFor(Batch::Kind::Surface, material), &mesh, matrix, color, distance});
  } else {
    CopyInto(BatchFor(Batch::Kind::Surface, material), mesh, matrix, color);
  }
}

void Batcher::AddLine(const Line& line, const Material& material, const Mat4* matrix) {
  // The more opaque end decides, so a line that fades in from nothing is still drawn.
  const Color strongest = material.color * std::max(line.startColor.a, line.endColor.a);
  if (line.points.size() < 2 || IsInvisible(material, strongest)) return;
  Line shown = _presence.drawn < 1 ? DrawnPart(line) : line;
  shown.startColor = shown.startColor * _presence.tint;
  shown.endColor = shown.endColor * _presence.tint;
  _projector.AddLine(BatchFor(Batch::Kind::Line, material), shown, material, matrix);
}

void Batcher::AddSprites(std::span<const Sprite> sprites, SpriteShape shape,
                         const Material& material) {
  Batch& batch = BatchFor(KindOf(shape), material);
  // Halos are part of a composition; only the many small sprites are rationed.
  const bool rationed = shape != SpriteShape::Halo;
  const Color tint = material.color * _presence.tint;
  for (const auto& [position, size, color] : sprites) {
    // The budget is shared by all renderers of the layer, so those asked first are served first.
    if (rationed && _spritesLeft == 0) return;
    if (_projector.AddSprite(batch, {position, size, color * tint}) && rationed) {
      --_spritesLeft;
    }
  }
}

void Batcher::AddLiquid(const Mesh& mesh, const Mat4& matrix, const Material& material, Color tint,
                        float level) {
  const std::vector<Vec3>& points = mesh.Vertices();
  if (points.empty() || !IsSeen(mesh.Bounds().Transformed(matrix), material)) return;
  const auto [lowest, highest] = std::minmax_element(
      points.begin(), points.end(), [](const Vec3& a, const Vec3& b) { return a.y < b.y; });
  const float height = highest->y - lowest->y;
  // A flat vessel has no height to measure by, and would lead to a division by zero.
  if (!(height > 0)) return;

  Batch& batch = BatchFor(Batch::Kind::Surface, material);
  const std::span<MeshVertex> vertices =
      CopyInto(batch, mesh, matrix, material.color * tint * _presence.tint);
  // Pairs the two lists by index, so `ForDrawing` must keep the vertices in the order of
  // `Vertices`.
  for (std::size_t i = 0; i < points.size(); ++i) {
    // In heights of the vessel: the way along the waves, and the depth below the surface.
    const Vec3 point = (points[i] - *lowest) / height;
    // With a level of 0.6, a point a quarter of the way up is 0.35 deep; above the surface the
    // depth is negative.
    vertices[i].uv = {point.x + 0.7f * point.z, level - point.y};
  }
}

void Batcher::AddAtmosphere(const Sphere& globe, const Material& material, Color tint) {
  const Vec3 toEye = _view.eye - globe.centre;
  const float sine = globe.radius / glm::length(toEye);
  // From on or inside the globe no ray grazes it, so there is no ring to draw.
  if (!(sine > 0 && sine < 1)) return;

  // A ring around the circle along which the eye's rays graze the globe.
  const Vec3 centre = globe.centre + toEye * (sine * sine);
  // Seen from two radii away, the sine is 0.5: the circle lies half a radius towards the eye and
  // is 0.87 radii wide from its middle to its rim.
  const float radius = globe.radius * std::sqrt(1 - sine * sine);
  const Quat facing = LookRotation(toEye);
  const Color color = material.color * tint * _presence.tint;
  Batch& batch = BatchFor(Batch::Kind::Surface, material);
  // Runs one past the last segment, so that the final pair of vertices falls on the first and
  // closes the ring.
  for (int segment = 0; segment <= kAtmosphereSegments; ++segment) {
    const float angle = kTau * static_cast<float>(segment) / kAtmosphereSegments;
    const Vec3 outward = facing * Vec3{std::cos(angle), std::sin(angle), 0};
    const Vec3 ground = glm::normalize(centre + outward * radius - globe.centre);
    const Mesh::Index rung = batch.NextIndex();
    for (const float altitude : {-kAtmosphereOverlap, material.thickness}) {
      batch.vertices.push_back({centre + outward * (radius * (1 + altitude)),
                                ground,
                                {altitude, altitude / material.thickness},
                                color});
    }
    if (segment > 0) batch.JoinEdges(rung - 2, rung);
  }
}

void Batcher::AddFlare(Flare flare) {
  flare.color = flare.color * _presence.tint;
  _flares.push_back(flare);
}

void Batcher::AddFlash(Color color) {
  color = color * _presence.tint;
  // Flashes do not add up; the strongest one wins.
  if (color.a > _flash.a) _flash = color;
}

void Batcher::GatherEnvelopes() {
  _enveloped.clear();
  for (const Envelope* envelope : Roster<Envelope>::All()) {
    // A new entry starts as a default `Presence`, so several envelopes on one object multiply.
    Presence& presence = _enveloped[&envelope->Owner()];
    presence = presence * envelope->CurrentPresence();
  }
}

Presence Batcher::PresenceOf(const Object& object) const {
  Presence presence;
  if (_enveloped.empty()) return presence;
  // Starts at the object itself, so its own envelopes count as well as those of everything above
  // it.
  for (const Object* above = &object; above; above = above->Parent()) {
    const auto found = _enveloped.find(above);
    if (found != _enveloped.end()) presence = presence * found->second;
  }
  return presence;
}

Line Batcher::DrawnPart(const Line& line) {
  const std::size_t count = line.points.size();
  const std::size_t segments = line.loop ? count : count - 1;
  // Of 5 points without a loop, 0.6 drawn reaches 2.4 segments: points 0 to 2 are kept, and a new
  // one is set 0.4 of the way from 2 to 3.
  const float reach = _presence.drawn * static_cast<float>(segments);
  // The limit matters when rounding brings the reach up to the full number of segments.
  const std::size_t last = std::min(static_cast<std::size_t>(reach), segments - 1);
  _drawnPoints.assign(line.points.data(), line.points.data() + last + 1);
  _drawnPoints.push_back(
      Lerp(line.points[last], line.points[(last + 1) % count], reach - static_cast<float>(last)));
  Line part = line;
  part.points = _drawnPoints;
  // Otherwise the cut end would be joined to the start.
  part.loop = false;
  return part;
}

Batch& Batcher::BatchFor(Batch::Kind kind, const Material& material) {
  for (std::size_t i = 0; i < _used; ++i) {
    Batch& batch = *_batches[i];
    // A batch with a mesh of its own is passed over, since its lists are not what is drawn.
    if (batch.kind == kind && !batch.mesh && DrawAlike(kind, *batch.material, material))
      return batch;
  }
  return NewBatch(kind, material);
}

Batch& Batcher::NewBatch(Batch::Kind kind, const Material& material) {
  if (_used == _batches.size()) _batches.push_back(std::make_unique<Batch>());
  Batch& batch = *_batches[_used++];
  // Resets every other member to its default, while the two lists move out and back in to keep
  // their memory. They still hold old contents, hence the clearing.
  batch = {kind, &material, std::move(batch.vertices), std::move(batch.indices)};
  batch.vertices.clear();
  batch.indices.clear();
  return batch;
}

void Batcher::DrawFlare(const Flare& flare) {
  const Vec3 screen = _view.WorldToScreen(flare.position);
  if (!(screen.z > 0)) return;
  const Vec2 sun = Vec2{screen} - _view.size * 0.5f;
  // How far past the edge the sun is, in halves of the picture. In one 1000 pixels wide, a sun 600
  // from the middle is 0.2 outside and shows at 0.43.
  const Vec2 outside = glm::abs(sun) / (_view.size * 0.5f) - 1.0f;
  float shown = Clamp01(1 - std::max(outside.x, outside.y) / kFlareEdgeFade);

  const Ray ray{_view.eye, Normalized(flare.position - _view.eye)};
  for (const Sphere& globe : _globes) {
    const float along = glm::dot(globe.centre - ray.origin, ray.direction);
    // Globes behind the eye or beyond the sun cannot cover it.
    if (along < 0 || along > glm::distance(flare.position, ray.origin)) continue;
    const float clearance = glm::distance(ray.At(along), globe.centre) / globe.radius - 1;
    // Half the light is left when the ray just touches the globe; it is all there from 0.025 radii
    // outside and gone from 0.025 inside.
    shown *= Clamp01(0.5f + clearance / kFlareGlobeFade);
  }
  if (shown <= 0) return;

  const float strength = std::min(flare.brightness, kBrightestFlare) * shown;
  // The root makes the area, not the width, grow with the strength. Above 1 only the size still
  // grows, as the alpha stops there.
  const float scale = _view.UnitScale() * std::sqrt(strength);
  const Color color = flare.color.WithAlpha(flare.color.a * std::min(strength, 1.0f));
  for (const FlareSpot& spot : kFlareSpots) {
    _projector.AddQuad(BatchFor(spot.kind, kFlareMaterial), sun * spot.place, spot.halfSize * scale,
                       0, spot.color * color);
  }
}

void Batcher::PutInOrder() {
  std::stable_sort(_deferred.begin(), _deferred.end(),
                   [](const Deferred& a, const Deferred& b) { return a.distance > b.distance; });
  for (const Deferred& item : _deferred) {
    // A batch is drawn in one go, so it takes its place by the farthest mesh in it.
    item.batch->distance = std::max(item.batch->distance, item.distance);
    CopyInto(*item.batch, *item.mesh, item.matrix, item.color);
  }

  _ordered.clear();
  for (std::size_t i = 0; i < _used; ++i) {
    // Leaves out batches that were opened but got nothing, as when no sprite was added.
    if (_batches[i]->mesh || !_batches[i]->indices.empty()) _ordered.push_back(_batches[i].get());
  }
  // A material's order counts before its blend mode. The distance is negated to put the farthest
  // first, and the stable sort leaves equals in the order in which their batches were opened.
  const auto rank = [](const Batch* batch) {
    const Material& material = *batch->material;
    return std::tuple{material.blendMode != BlendMode::Opaque, material.order, material.blendMode,
                      -batch->distance};
  };
  std::stable_sort(_ordered.begin(), _ordered.end(),
                   [&](const Batch* a, const Batch* b) { return rank(a) < rank(b); });
}

}  // namespace engine
