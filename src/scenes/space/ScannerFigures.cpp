/*
 * Draws the scanners' figures from tables of rings. BuildRings turns each band into one slice
 * description per phase, hands the list to a radial creator, adds a pulser for the ripples and
 * joins the two in a scanner. The dial and the location rings are the same construction with other
 * tables and sizes, and differ in what lies behind them. The star and the grounding disc are plain
 * figures that need no scanner.
 */
#include "scenes/space/ScannerFigures.h"

#include <span>

#include "app/scanners/RadialCreator.h"
#include "app/scanners/RadialSliceSO.h"
#include "app/scanners/RingFade.h"
#include "app/scanners/RingPulser.h"
#include "app/scanners/Scanner.h"
#include "app/visuals/RotateAround.h"
#include "engine/assets/Figures.h"
#include "engine/render/Shapes.h"
#include "scenes/Theme.h"

namespace aurelith {
namespace {

/// One ring of slices.
struct Band {
  const char* name;
  Color color;
  float radius;
  float thickness;
  // Has to be a multiple of the phases, since PhaseOf divides the two as whole numbers and a
  // remainder would be lost.
  int slices = 1;
  float gap = 0;       ///< The share of the ring that is empty.
  float turnTime = 0;  ///< Seconds for one turn, negative for clockwise; 0 stands still.
  /// Neighbouring slices glow one after another in groups of this many, so light runs round.
  int phases = 1;
  float glowTime = 4;  ///< Seconds from one glow to the next.
};

// Listed from the rim inwards. Fields left out take their defaults, so the rim is one unbroken
// slice that stands still, and the ticks glow all at once.
constexpr Band kDial[] = {
    {"Rim", Theme::kAccent.WithAlpha(0.3f), 2.5f, 0.012f},
    {"Scale", Theme::kAccent, 2.3f, 0.1f, 96, 0.55f, 140, 12, 3},
    {"Scale Line", Theme::kAccent.WithAlpha(0.35f), 2.17f, 0.01f},
    {"Arcs", Theme::kGold, 2.03f, 0.055f, 6, 0.26f, -36, 3, 5},
    {"Blocks", Theme::kSapphire, 1.75f, 0.22f, 24, 0.26f, 60, 8, 2.4f},
    {"Ticks", Theme::kText.WithAlpha(0.5f), 1.54f, 0.04f, 120, 0.8f, -90},
    {"Sweep", Theme::kAccent, 1.41f, 0.03f, 3, 0.42f, 9, 3, 3},
    {"Iris", Theme::kAmethyst, 1.21f, 0.1f, 60, 0.5f, -48, 10, 2},
};

constexpr Band kLocationRings[] = {
    {"Scale", Theme::kAccent, 2.22f, 0.13f, 60, 0.5f, 70, 10, 2.6f},
    {"Arcs", Theme::kGold, 1.93f, 0.07f, 4, 0.28f, -16, 2, 4},
    {"Blocks", Theme::kSapphire, 1.63f, 0.2f, 18, 0.28f, 36, 6, 2},
    {"Sweep", Theme::kText, 1.35f, 0.035f, 3, 0.4f, -7},
};

/// The slices of `band` that glow together.
std::shared_ptr<RadialSliceSO> PhaseOf(const Band& band, int phase) {
  constexpr int kEdgesPerCircle = 160;
  const auto phases = static_cast<float>(band.phases);
  // From 0 for the first phase to just below 1 for the last. It shifts a phase both in angle and
  // in time, which makes the light run round.
  const float share = static_cast<float>(phase) / phases;
  const Color dim = band.color.WithAlpha(band.color.a * 0.42f);

  auto ring = std::make_shared<RadialSliceSO>();
  ring->name = band.name;
  ring->_radius = band.radius;
  ring->_thickness = band.thickness;
  // A phase holds every so-manieth slice: of 96 slices in 12 phases each takes 8, which stand 45
  // degrees apart.
  ring->_numSlices = band.slices / band.phases;
  // A twelfth of those 45 degrees is 3.75, the distance between neighbours in the full band, so
  // the phases fall into each other's gaps.
  ring->_rotationOffset = share;
  // Slices keep their width although their ring has fewer of them. With a gap of 0.55 and 12
  // phases the empty share is 1 - 0.45 / 12 = 0.9625, which leaves 1.69 of 45 degrees, the same as
  // 0.45 of 3.75.
  ring->_pctSpace = 1 - (1 - band.gap) / phases;
  // Short slices need fewer steps to look round: 96 slices give 2 + 1 = 3, and a single closed
  // ring gives 162.
  ring->_resolution = 2 + kEdgesPerCircle / band.slices;
  ring->_material = Material::Create(Shader::Glow, dim);
  // Starts and ends dim, so it repeats without a jump. With a glow time of 3 the peak comes at
  // 0.9, and the slice is dim again from 2.7.
  ring->_colorPulseSO = std::make_shared<ColorPulseSO>(
      ColorPulseSO{band.glowTime, {{0, dim}, {0.3f, band.color}, {0.9f, dim}}});
  // Spreads the phases evenly over one glow: 12 phases in 3 seconds follow each other by 0.25.
  ring->_colorPulse_delay = share * band.glowTime;
  // Off for a band that stands still, whose duration below is 0.
  ring->_movePulse = band.turnTime != 0;
  ring->_radialRotatePulse._duration = glm::abs(band.turnTime);
  // The direction lies in the angle, as the duration has to be positive: a turn time of -36
  // becomes -360 degrees in 36 seconds.
  ring->_radialRotatePulse._rotateV3 = {0, 0, 360 * glm::sign(band.turnTime)};
  return ring;
}

struct Ripples {
  float radius;    ///< Where each begins.
  float endScale;  ///< How many times as large it ends.
  float width;     ///< Of its line, in the units of its layer.
};

void AddLine(Object& object, const Stroke& stroke, Color color, float width) {
  auto& line = object.Add<LineRenderer>();
  line.positions = stroke.points;
  line.loop = stroke.closed;
  line.useWorldSpace = false;
  line.SetColor(color);
  line.SetWidth(width);
}

void BuildRipple(Object& ring, const Ripples& ripples) {
  constexpr int kCorners = 96;
  AddLine(ring, Figures::Polygon(ripples.radius, kCorners).front(), kClear, ripples.width);

  auto& fade = ring.Add<RingFade>();
  fade._endScale = ripples.endScale;
  // Clear at both ends, so a ripple neither pops in nor breaks off, and strongest soon after it
  // starts.
  fade._colorByScale = {{0, Theme::kText.WithAlpha(0)},
                        {0.1f, Theme::kAccent.WithAlpha(0.75f)},
                        {0.5f, Theme::kAccent.WithAlpha(0.35f)},
                        {1, Theme::kSapphire.WithAlpha(0)}};
}

Scanner& BuildRings(Object& object, std::span<const Band> bands, const Ripples& ripples) {
  auto& creator = object.AddChild("Bands").Add<RadialCreator>();
  creator._combineChildrenInRings = true;
  for (const Band& band : bands) {
    // Makes 39 entries of the dial's eight bands, and 19 of the four location rings.
    for (int phase = 0; phase < band.phases; ++phase) {
      creator._radialComponents.push_back(PhaseOf(band, phase));
    }
  }

  auto& pulser = object.AddChild("Ripples").Add<RingPulser>();
  // Keeps its own copy of the sizes, since the caller's are gone when later ripples are made.
  pulser._baseRing = {"Ripple", [ripples](Object& ring) { BuildRipple(ring, ripples); }};
  // The same value that BuildRipple gives to each ring's fade, so the pulser and the fade agree on
  // where a ripple ends.
  pulser._endScale = ripples.endScale;
  pulser._pulseSpeed = 0.25f;
  pulser._createNewRingAtPct = 0.3f;

  auto& scanner = object.Add<Scanner>();
  scanner._createScannerOnStart = true;
  scanner._radialCreator = creator;
  scanner._ringPulser = pulser;
  return scanner;
}

void AddSurface(Object& parent, std::string name, std::shared_ptr<Mesh> mesh,
                std::shared_ptr<Material> material) {
  auto& surface = parent.AddChild(std::move(name)).Add<MeshRenderer>();
  surface.mesh = std::move(mesh);
  surface.material = std::move(material);
}

// Gathers the strokes under one node and returns it, so the caller can transform the whole solid
// at once.
Object& AddEdges(Object& parent, const Figure& edges, Color color, float width) {
  Object& solid = parent.AddChild("Edges");
  for (const Stroke& edge : edges) AddLine(solid, edge, color, width);
  return solid;
}

}  // namespace

Scanner& BuildScannerDial(Object& object) {
  AddSurface(object, "Glow", Shapes::Quad(Vec2{5}),
             Material::Create(Shader::Halo, Color::Hex(0x1f8fd0, 0.5f)));
  // The ripples run from 1 out to 5, twice the radius of the dial, and so pass beyond its rim.
  return BuildRings(object, kDial, {.radius = 1, .endScale = 5, .width = 2});
}

void BuildScannerStar(Object& object) {
  // From the centre to a corner of a tetrahedron. The eight corners of both together are those of
  // a cube, and the octahedron's corners are the middles of its faces, 90 / sqrt(3) or about 52
  // from the centre.
  constexpr float kHeight = 90;
  Object& star = object.AddChild("Star");
  star.SetLocalRotation(Euler(-12, 0, 0));
  RotateAround::CreateComponent(star, {0, 360, 0}, 16);

  const Figure tetrahedron = Figures::Edges(Solid::Tetrahedron, kHeight);
  Object& upright = star.AddChild("Upright");
  // The shortest turn that brings the first corner straight up. It needs unit vectors, hence the
  // normalizing, and has a node of its own because the star above it is tilted and spun.
  upright.SetLocalRotation(Quat{glm::normalize(tetrahedron.front().points.front()), kUp});
  AddEdges(upright, tetrahedron, Theme::kLuminescence, 2.6f);
  // Mirrored through the centre, the same tetrahedron becomes its counterpart that points down.
  AddEdges(upright, tetrahedron, Theme::kAccent, 2.6f).SetLocalScale(-1);
  // Where the two cut through each other.
  AddEdges(upright, Figures::Edges(Solid::Octahedron, kHeight / glm::sqrt(3.0f)),
           Theme::kAmethyst.WithAlpha(0.8f), 1.4f);
  AddSurface(object, "Heart", Shapes::Quad(Vec2{kHeight}),
             Material::Create(Shader::Halo, Theme::kText.WithAlpha(0.6f)));
}

RingPulser& BuildLocationRings(Object& object) {
  // Dark glass below the rings, which would burn out to white over sand or ice.
  const auto shade = Material::Create(Shader::Unlit, Theme::kPanel.WithAlpha(0.72f));
  // Glass that darkens has to be alpha blended, and the negative order puts it down before the
  // rings.
  shade->blendMode = BlendMode::Alpha;
  shade->order = -1;
  // Reaches from inside the innermost band at 1.35 to beyond the outermost at 2.22, and leaves the
  // middle open.
  AddSurface(object, "Shade", Shapes::Ring(1.22f, 2.4f), shade);
  return *BuildRings(object, kLocationRings, {.radius = 1, .endScale = 4, .width = 0.14f})
              ._ringPulser;
}

void BuildLocationGrounding(Object& object) {
  AddSurface(object, "Disc", Shapes::Disc(2.4f),
             Material::Create(Shader::Glow, Theme::kAccent.WithAlpha(0.12f)));
}

}  // namespace aurelith
