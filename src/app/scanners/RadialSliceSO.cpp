/*
 * Builds a ring of flat slices as meshes, either one object for each slice or one for all.
 * `CreateRadialComponent` settles the radii, has `MeasureAndLog` turn them into angles, and passes
 * those to `SliceMesh` for each slice. `AddPiece` then gives each resulting mesh its renderer and
 * colour pulse.
 */
#include "app/scanners/RadialSliceSO.h"

#include <algorithm>
#include <cmath>

#include "app/scanners/Pulse.h"
#include "engine/core/Outside.h"
#include "platform/Culture.h"

namespace aurelith {

namespace {

std::string Number(float value) { return Outside::Culture().FormatNumber(value); }

std::string SliceName(int slice) { return fmt::format("{:03}", slice); }

/// An edge at the very centre has no angle.
float AngleOfWidth(float width, float radius) {
  // Dividing by the radius keeps both edges equally long: a width of 2 gives 0.318 radians at
  // radius 1 and 0.159 at radius 2. A radius of 0 gives infinity or NaN, which becomes 0.
  const float angle = width / (kTau * radius);
  return std::isfinite(angle) ? angle : 0;
}

/// For a strip of inner and outer vertices in turn. A double-sided strip holds them twice.
std::vector<Mesh::Index> StripIndices(Mesh::Index pairs, bool doubleSided, bool flipped) {
  std::vector<Mesh::Index> indices;
  // Each step joins two neighbouring pairs with two triangles, so 8 pairs give 7 quads.
  for (Mesh::Index v = 0; v + 2 < 2 * pairs; v += 2) {
    if (doubleSided || flipped) indices.insert(indices.end(), {v, v + 1, v + 3, v + 3, v + 2, v});
    if (doubleSided || !flipped) {
      // The second face uses the second copy of the vertices, from index 16 on for 8 pairs. With
      // shared vertices, the opposite normals of the two faces would meet in the same points.
      const Mesh::Index w = doubleSided ? v + 2 * pairs : v;
      indices.insert(indices.end(), {w, w + 3, w + 1, w + 3, w, w + 2});
    }
  }
  return indices;
}

}  // namespace

void RadialSliceSO::CreateRadialComponent(Object& parent, const RadialOptions& options) {
  // `SliceMesh` divides by the resolution less one. Leaving before `AddGroup` also avoids an empty
  // group.
  if (_resolution < 2) {
    Log::Warning("Ring \"{}\" is not built: its resolution of {} is below 2", name, _resolution);
    return;
  }
  // Has to precede `MeasureAndLog`, which reads both radii for a set width. A radius of 1 and a
  // thickness of 0.2 give 0.9 and 1.1.
  if (FromCenter()) {
    _radiusMin = _radius - _thickness / 2;
    _radiusMax = _radius + _thickness / 2;
  }
  const Angles angles = MeasureAndLog();

  Object& group = AddGroup(parent, options.flipNormal);
  if (_buttonPulse) {
    const RadialSlicePulseSO& pulse = _radialSlicePulse;
    Pulse::CreateComponent(group, pulse._duration, _bp_delay, pulse._depth, pulse._animationCurve,
                           pulse._looping);
  }

  std::vector<std::shared_ptr<Mesh>> slices;
  // A negative count would turn into a huge unsigned size.
  slices.reserve(std::max(_numSlices, 0));
  for (int k = 0; k < _numSlices; ++k) slices.push_back(SliceMesh(k, angles, options));

  if (options.combineMeshes) {
    // The combined mesh stands where the slices would, so they go into it as they are.
    std::vector<Mesh::Placed> parts;
    parts.reserve(slices.size());
    // The parts hold bare pointers; `slices` keeps the meshes alive while they are combined.
    for (const auto& slice : slices) parts.push_back({slice.get()});
    const auto combined = Mesh::Combine(parts);
    combined->name = "Combined Mesh -" + name;
    AddPiece(group, combined->name, combined);
  } else {
    for (int k = 0; k < _numSlices; ++k) AddPiece(group, SliceName(k), slices[k]);
  }
}

RadialSliceSO::Angles RadialSliceSO::MeasureAndLog() const {
  // Counting at least one slice avoids a division by zero for an empty ring.
  const float section = kTau / static_cast<float>(std::max(_numSlices, 1));
  if (FlareWidth()) {
    // With 8 slices and a share of 0.25, a section of 0.785 radians splits into 0.196 of space and
    // 0.589 of slice. Both edges get that angle, so the outer one is longer.
    const float space = section * _pctSpace;
    const float slice = section - space;
    Log::Info("radsPerSection:{}  radsPerSpace:{}  radsPerSlice:{}", Number(section), Number(space),
              Number(slice));
    return {section, slice, slice};
  }
  const float inner = AngleOfWidth(_width, _radiusMin);
  const float outer = AngleOfWidth(_width, _radiusMax);
  Log::Info("rads per slice Outer:{}  rads per slice Inner:{}", Number(outer), Number(inner));
  return {section, inner, outer};
}

std::shared_ptr<Mesh> RadialSliceSO::SliceMesh(int slice, const Angles& angles,
                                               const RadialOptions& options) const {
  // The centre line of the slice: with 4 sections and an offset of 0.5, slice 0 is centred at 45
  // degrees.
  const float middle =
      angles.section * (_rotationOffset + static_cast<float>(slice)) + options.baseRadsOffset;
  const auto at = [&](float radius, float angle) {
    return Vec3{radius * std::cos(middle + angle), radius * std::sin(middle + angle), -_zDepth / 2};
  };

  std::vector<Vec3> vertices;
  for (int side = 0; side < (_doubleSided ? 2 : 1); ++side) {
    for (int j = 0; j < _resolution; ++j) {
      // Runs from -0.5 to 0.5, so a resolution of 3 gives -0.5, 0 and 0.5. Inner and outer
      // vertices alternate, as `StripIndices` expects.
      const float across = static_cast<float>(j) / static_cast<float>(_resolution - 1) - 0.5f;
      vertices.push_back(at(_radiusMin, angles.inner * across));
      vertices.push_back(at(_radiusMax, angles.outer * across));
    }
  }

  auto mesh = std::make_shared<Mesh>(name + "_" + SliceName(slice));
  mesh->SetVertices(std::move(vertices));
  mesh->SetIndices(StripIndices(_resolution, _doubleSided, options.flipNormal));
  mesh->RecalculateNormals();
  return mesh;
}

// Runs once for a combined ring, which therefore has a single colour pulse instead of one for each
// slice.
void RadialSliceSO::AddPiece(Object& group, const std::string& pieceName,
                             std::shared_ptr<Mesh> mesh) const {
  Object& piece = group.AddChild(pieceName);
  auto& renderer = piece.Add<MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.material = _material;
  if (_colorPulseSO) {
    ColorPulse::CreateComponent(piece, _colorPulseSO->_duration, _colorPulseSO->_gradient,
                                _colorPulse_delay);
  }
}

}  // namespace aurelith
