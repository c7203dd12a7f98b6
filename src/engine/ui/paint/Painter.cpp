#include "engine/ui/paint/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/ui/paint/Atlas.h"
#include "engine/ui/paint/IconRaster.h"
#include "engine/ui/paint/QuadBatcher.h"
#include "engine/ui/text/Fonts.h"

namespace engine {
namespace {

using Kind = DrawList2D::Kind;

// All in pixels.
/// Larger ones are stretched from this size.
constexpr float kLargestGlyph = 256;
constexpr float kLargestIcon = 512;
/// Smaller glyphs are rasterised at several offsets within a pixel, which keeps their spacing even.
constexpr float kLargestShiftedGlyph = 40;
constexpr float kShiftsPerPixel = 4;
constexpr float kSizesPerPixel = 8;
/// The inside of a shape is worth a quad of its own, without the work for edges, from this area up.
constexpr float kSmallestInside = 64 * 64;

constexpr std::uint64_t kIconKeyBit = 1ULL << 63;

std::array<Vec2, 4> Corners(const Box& box) {
  return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
}

Vec2 Rounded(Vec2 pixel) { return glm::floor(pixel + 0.5f); }

/// A rounded rectangle about the origin, in pixels, and how it lies on the screen.
struct Shape {
  Affine toScreen;
  Vec2 half;
  float radius = 0;
  float width = 0;  ///< Of the border or the glow.
  Vec4 top{};
  Vec4 bottom{};
  Vec4 border{};

  QuadBatcher::Quad Part(const Box& box) const {
    QuadBatcher::Quad quad;
    const std::array<Vec2, 4> corners = Corners(box);
    for (std::size_t i = 0; i < quad.size(); ++i) {
      const Vec4 color = Lerp(bottom, top, 0.5f + corners[i].y / (2 * half.y));
      quad[i] = {toScreen(corners[i]), corners[i], color, border, {half, radius, width}};
    }
    return quad;
  }

  /// The upright box in which neither the corners nor a border of `borderWidth` show.
  Box Inside(float borderWidth) const {
    // How far a quarter circle is from the corner of its square, in radii along either side.
    constexpr float kCornerCut = 0.293f;
    const float inset = borderWidth + std::max(radius - borderWidth, 0.0f) * kCornerCut;
    return Box{-half, half}.Grown(-std::ceil(inset + 0.5f));
  }
};

Shape ShapeOf(const Box& box, float radius, const Affine& toScreen, bool fitToPixels) {
  const float scale = toScreen.Scale();
  Shape shape{{toScreen.x / scale, toScreen.y / scale, toScreen(box.Centre())},
              box.Size() * scale / 2.0f};
  if (fitToPixels) {
    // Size and place are rounded apart, so that a moving shape keeps its size and a circle stays
    // round.
    const Box exact = toScreen(box);
    shape.half = glm::max(Rounded(box.Size() * scale), Vec2{1}) / 2.0f;
    shape.toScreen = {.origin = Rounded(exact.Centre() - shape.half) + shape.half};
  }
  shape.radius = std::clamp(radius * scale, 0.0f, std::min(shape.half.x, shape.half.y));
  return shape;
}

bool IsWorthSparing(const Box& inside) {
  return !inside.IsEmpty() && inside.Size().x * inside.Size().y >= kSmallestInside;
}

/// The four strips of `outer` that lie around `inner`.
std::array<Box, 4> Frame(const Box& outer, const Box& inner) {
  return {{{outer.min, {outer.max.x, inner.min.y}},
           {{outer.min.x, inner.max.y}, outer.max},
           {{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}},
           {{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}}};
}

void AddGlow(QuadBatcher& batcher, Shape shape, Vec4 color, float width, const Box& clip) {
  shape.top = shape.bottom = color;
  shape.width = width;
  const Box outer = Box{-shape.half, shape.half}.Grown(width);
  const Box inside = shape.Inside(0);
  if (inside.IsEmpty()) return batcher.Add(Kind::Glow, shape.Part(outer), clip);
  for (const Box& strip : Frame(outer, inside)) batcher.Add(Kind::Glow, shape.Part(strip), clip);
}

void AddBody(QuadBatcher& batcher, const Shape& shape, const Box& outer, const Box& clip) {
  const Box inside = shape.Inside(shape.width);
  if (!IsWorthSparing(inside)) return batcher.Add(Kind::Shape, shape.Part(outer), clip);
  if (shape.top.a > 0 || shape.bottom.a > 0) batcher.Add(Kind::Flat, shape.Part(inside), clip);
  for (const Box& strip : Frame(outer, inside)) batcher.Add(Kind::Shape, shape.Part(strip), clip);
}

}  // namespace

Vec4 Painter::Premultiplied(Color color) const {
  return Vec4{color.r, color.g, color.b, 1} * Clamp01(color.a * _placement.opacity);
}

bool Painter::IsAtRest() const {
  const Affine& toScreen = _placement.toScreen;
  const float unit = Screen::UnitScale();
  constexpr float kSlack = 1e-4f;
  return toScreen.IsUpright() &&
         std::abs(toScreen.x.x - unit) + std::abs(toScreen.y.y - unit) < kSlack;
}

void Painter::DrawSprite(const Box& box, const ImageStyle& sprite, Color tint) {
  const Vec4 top = Premultiplied(sprite.fill * tint);
  const Vec4 bottom = Premultiplied(sprite.fillBottom.value_or(sprite.fill) * tint);
  const Vec4 border = sprite.borderWidth > 0 ? Premultiplied(sprite.border * tint) : Vec4{};
  const Vec4 glow = sprite.glowWidth > 0 ? Premultiplied(sprite.glow * tint) : Vec4{};
  if (box.IsEmpty() || top.a + bottom.a + border.a + glow.a <= 0) return;

  const bool atRest = IsAtRest();
  const float scale = _placement.toScreen.Scale();
  const Box& clip = _placement.clip;
  Shape shape = ShapeOf(box, sprite.radius, _placement.toScreen, atRest);
  if (glow.a > 0) AddGlow(_batcher, shape, glow, sprite.glowWidth * scale, clip);

  shape.top = top;
  shape.bottom = bottom;
  shape.border = border;
  if (border.a > 0) shape.width = std::max(std::round(sprite.borderWidth * scale), 1.0f);
  // An edge that is not on the pixels needs room to fade.
  const Box outer = Box{-shape.half, shape.half}.Grown(atRest ? 0.0f : 1.0f);
  if (sprite.texture) {
    _batcher.Add(Kind::Picture, shape.Part(outer), clip, sprite.texture);
  } else if (atRest && shape.radius == 0 && shape.width == 0) {
    _batcher.Add(Kind::Flat, shape.Part(outer), clip);
  } else {
    AddBody(_batcher, shape, outer, clip);
  }
}

float Painter::RasterSize(float size, float largest) const {
  // Scaled things go in steps of a half power of two, so that a tween does not fill the atlas.
  const float growth = _placement.toScreen.Scale() / Screen::UnitScale();
  const float step = std::exp2(std::round(2 * std::log2(growth)) / 2);
  return std::clamp(size * Screen::UnitScale() * step, 1.0f, largest);
}

void Painter::DrawGlyph(Face face, std::uint32_t glyph, Vec2 origin, float size, Color color) {
  const Affine& toScreen = _placement.toScreen;
  const bool exact = IsAtRest() && size * toScreen.x.x <= kLargestGlyph;
  const float wanted = exact ? size * toScreen.x.x : RasterSize(size, kLargestGlyph);
  const float sizeSteps = std::max(std::round(wanted * kSizesPerPixel), 1.0f);
  const float pixelSize = sizeSteps / kSizesPerPixel;

  Affine place{.origin = toScreen(origin)};
  float shift = 0;
  if (exact) {
    const float shifts = pixelSize <= kLargestShiftedGlyph ? kShiftsPerPixel : 1;
    const float x = std::round(place.origin.x * shifts) / shifts;
    place.origin = {std::floor(x), Rounded(place.origin).y};
    shift = x - place.origin.x;
  } else {
    place.x = toScreen.x * size / pixelSize;
    place.y = toScreen.y * size / pixelSize;
  }

  const std::uint64_t key = glyph | static_cast<std::uint64_t>(sizeSteps) << 32 |
                            static_cast<std::uint64_t>(shift * kShiftsPerPixel) << 48 |
                            static_cast<std::uint64_t>(face) << 56;
  const Atlas::Stamp& stamp =
      _atlas.Get(key, [&] { return Fonts::Current().Rasterise(face, glyph, pixelSize, shift); });
  DrawStamp(stamp.pixels, stamp.onSheet, place, color);
}

void Painter::DrawIcon(const IconShape& shape, Vec2 centre, float side, Color color) {
  const Affine& toScreen = _placement.toScreen;
  if (!(side > 0) || color.a <= 0 || !View().Grown(side).Contains(centre)) return;
  const float pixels = std::round(RasterSize(side, kLargestIcon));

  // Unless it is scaled a texel is a pixel, so that it is sharp after a quarter turn too.
  const bool exact = std::abs(toScreen.Scale() * side - pixels) <= 0.5f;
  const float unitsPerTexel = exact ? 1 / toScreen.Scale() : side / pixels;
  Affine place{toScreen.x * unitsPerTexel, toScreen.y * unitsPerTexel, toScreen(centre)};
  if (exact) place.origin = Rounded(place.origin - pixels / 2) + pixels / 2;
  place.origin = place(Vec2{-pixels / 2});

  std::uint64_t key = std::hash<std::string_view>{}(shape.path);
  for (const float detail : {pixels, shape.stroke, shape.filled ? 1.0f : 0.0f}) {
    key = key * 31 + std::hash<float>{}(detail);
  }
  const Atlas::Stamp& stamp =
      _atlas.Get(key | kIconKeyBit, [&] { return RasteriseIcon(shape, static_cast<int>(pixels)); });
  DrawStamp(stamp.pixels, stamp.onSheet, place, color);
}

void Painter::DrawStamp(const Box& pixels, const Box& onSheet, const Affine& toScreen,
                        Color color) {
  const std::array<Vec2, 4> corners = Corners(pixels);
  const std::array<Vec2, 4> points = Corners(onSheet);
  const Vec4 premultiplied = Premultiplied(color);
  QuadBatcher::Quad quad;
  for (std::size_t i = 0; i < quad.size(); ++i) {
    quad[i] = {toScreen(corners[i]), points[i], premultiplied};
  }
  _batcher.Add(Kind::Coverage, quad, _placement.clip, _atlas.Sheet());
}

}  // namespace engine
