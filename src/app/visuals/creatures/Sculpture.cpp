/*
 * Turns sections and blades into triangles and strokes. A body is smoothed into more rings, whose
 * points are joined by quads; a blade is a strip between two curved edges. The Add methods append
 * to the same lists and count indices from the vertices already there, so one sculpture can
 * combine many shapes.
 */
#include "app/visuals/creatures/Sculpture.h"

#include <algorithm>
#include <cmath>

#include "app/shell/tools/CatmullRom.h"

namespace aurelith {
namespace {

// Must be even, as AddOutlinedBody finds the belly half a ring after the back.
constexpr std::uint32_t kPointsAround = 12;
constexpr int kRingsPerSection = 2;
constexpr std::uint32_t kBladeSteps = 8;

/// The sections, and more between them on a curve through all.
std::vector<Section> Smoothed(const std::vector<Section>& sections) {
  const int last = static_cast<int>(sections.size()) - 1;
  std::vector<Section> smooth;
  for (int ring = 0; ring <= last * kRingsPerSection; ++ring) {
    const float t = static_cast<float>(ring % kRingsPerSection) / kRingsPerSection;
    const auto shape = [&](int offset) {
      const Section& at = sections[std::clamp(ring / kRingsPerSection + offset, 0, last)];
      return Vec3{at.y, at.halfWidth, at.halfHeight};
    };
    const Vec3 blend =
        CatmullRom::GetCatmullRomPosition(t, shape(-1), shape(0), shape(1), shape(2));
    const int before = ring / kRingsPerSection;
    // z goes straight from section to section, since a curve could overshoot and put rings out of
    // order.
    const float z = Lerp(sections[before].z, sections[std::min(before + 1, last)].z, t);
    smooth.push_back({z, blend.x, blend.y, blend.z});
  }
  return smooth;
}

Vec3 OnCurve(Vec3 from, Vec3 bend, Vec3 to, float t) {
  return Lerp(Lerp(from, bend, t), Lerp(bend, to, t), t);
}

void AddQuad(std::vector<std::uint32_t>& indices, std::uint32_t a, std::uint32_t b,
             std::uint32_t nextA, std::uint32_t nextB) {
  indices.insert(indices.end(), {a, b, nextB, a, nextB, nextA});
}

}  // namespace

Blade Blade::Mirrored() const {
  constexpr Vec3 kMirror{-1, 1, 1};
  return {frontRoot * kMirror, frontBend * kMirror, tip * kMirror, backBend * kMirror,
          backRoot * kMirror};
}

Blade Blade::Leaf(Vec3 root, Vec3 tip, Vec3 width) {
  // A quadratic curve gets only halfway to its bend: each edge strays half of `width` from the
  // middle line, 0.625 of the way to the tip, which makes `width` across in all.
  const Vec3 widest = Lerp(root, tip, 0.75f);
  return {root, widest + width, tip, widest - width, root};
}

void Sculpture::AddBody(std::initializer_list<Section> sections) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (const Section& ring : Smoothed(sections)) {
    const auto start = static_cast<std::uint32_t>(vertices.size());
    for (std::uint32_t i = 0; i < kPointsAround; ++i) {
      const float angle = kTau * static_cast<float>(i) / kPointsAround;
      vertices.emplace_back(ring.halfWidth * std::sin(angle),
                            ring.y + ring.halfHeight * std::cos(angle), ring.z);
      // The first ring has none before it in this body, and joining it would reach into an earlier
      // shape's vertices or below index 0.
      if (start == first) continue;
      const std::uint32_t a = start + i;
      const std::uint32_t b = start + (i + 1) % kPointsAround;
      AddQuad(indices, a - kPointsAround, b - kPointsAround, a, b);
    }
  }
}

void Sculpture::AddOutlinedBody(std::initializer_list<Section> sections) {
  const std::size_t first = vertices.size();
  AddBody(sections);
  // Point 0 of each ring is its top and point 6 its bottom, so steps of a whole ring follow the
  // back, then the belly.
  for (const std::size_t side : {0U, kPointsAround / 2}) {
    Stroke& line = strokes.emplace_back();
    for (std::size_t i = first + side; i < vertices.size(); i += kPointsAround) {
      line.points.push_back(vertices[i]);
    }
  }
}

void Sculpture::AddBall(const Section& middle, float halfLength) {
  const auto at = [&](float along) {
    // At 0.8 of the half length the ring has 0.6 of the full girth, and at the poles 0, which
    // closes the skin.
    const float girth = std::sqrt(1 - along * along);
    return Section{middle.z + along * halfLength, middle.y, middle.halfWidth * girth,
                   middle.halfHeight * girth};
  };
  AddBody({at(1), at(0.8f), at(0.3f), at(-0.3f), at(-0.8f), at(-1)});
}

void Sculpture::AddBlade(const Blade& blade) {
  std::vector<Vec3>& outline = strokes.emplace_back().points;
  // Of the 17 points the front edge fills 0 to 8 and the back edge 16 down to 8. Both write the
  // tip to 8, so one stroke runs from root to tip to root.
  outline.resize(2 * kBladeSteps + 1);
  for (std::uint32_t step = 0; step <= kBladeSteps; ++step) {
    const float t = static_cast<float>(step) / kBladeSteps;
    const auto front = static_cast<std::uint32_t>(vertices.size());
    outline[step] = vertices.emplace_back(OnCurve(blade.frontRoot, blade.frontBend, blade.tip, t));
    outline[2 * kBladeSteps - step] =
        vertices.emplace_back(OnCurve(blade.backRoot, blade.backBend, blade.tip, t));
    if (step > 0) AddQuad(indices, front - 2, front - 1, front, front + 1);
  }
}

void Sculpture::AddPair(const Blade& blade) {
  AddBlade(blade);
  AddBlade(blade.Mirrored());
}

}  // namespace aurelith
