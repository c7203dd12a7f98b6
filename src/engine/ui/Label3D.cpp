/*
 * Prints a text once into a single-channel picture, puts that on a quad and draws the quad in
 * space. `Printed` keeps the print and makes it anew when the text or the letter spacing differs.
 * Everything in it is measured in ems; `Matrix` brings in the size, and the colour is passed along
 * when drawing, so changing either costs no new print. `Bounds` and `Draw` both go through
 * `Printed`, and whichever comes first does the work.
 */
#include "engine/ui/Label3D.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/Batcher.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shapes.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {
namespace {

constexpr float kPixelsPerEm = 64;
/// A long text is printed smaller, so that its picture is no larger than this either way.
constexpr float kLargestPicture = 2048;
/// Ems of clear picture around the text, for accents and descenders.
constexpr float kMargin = 0.25f;

void Stamp(Picture& picture, Coverage glyph, glm::ivec2 origin) {
  for (int row = 0; row < glyph.size.y; ++row) {
    for (int column = 0; column < glyph.size.x; ++column) {
      const int x = origin.x + glyph.corner.x + column;
      // Rows of the glyph count upwards from the baseline and those of the picture downwards. Row
      // 0 of a glyph whose corner is at height 0 lands just above the baseline.
      const int y = origin.y - glyph.corner.y - row - 1;
      if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
      std::uint8_t& pixel = picture.pixels[picture.Offset(x, y)];
      // The larger value wins, so the empty edge of one glyph does not wipe out a neighbour that
      // it overlaps.
      pixel = std::max(pixel, glyph.At(column, row));
    }
  }
}

/// Of a layout that is measured in ems, on a picture of `ems`.
Picture PictureOf(const ShapedText& text, const TextLayout& layout, Vec2 ems) {
  // A text 10 ems wide gets the full 64 pixels per em, one of 64 ems gets 2048 / 64 = 32.
  const float scale = std::min(kPixelsPerEm, kLargestPicture / std::max(ems.x, ems.y));
  const glm::ivec2 pixels = glm::ceil(ems * scale);
  Picture picture = Picture::Blank(pixels.x, pixels.y, 1);
  for (const TextLayout::Line& line : layout.lines) {
    const Vec2 start{(ems.x - line.width) / 2, kMargin + line.baseline};
    for (const auto& [glyph, x] : layout.Place(text, line)) {
      if (glyph->isSpace) continue;
      // The whole part of x chooses the pixel and the fraction goes to the rasteriser: 10.3 is
      // stamped at 10 with a shift of 0.3. This keeps the spacing even.
      const Vec2 origin = (start + Vec2{x + glyph->offset.x, -glyph->offset.y}) * scale;
      Stamp(picture,
            Fonts::Current().Rasterise(glyph->face, glyph->index, scale * glyph->scale,
                                       glm::fract(origin.x)),
            glm::floor(origin));
    }
  }
  return picture;
}

}  // namespace

struct Label3D::Print {
  std::string text;
  float letterSpacing = 0;
  std::shared_ptr<Mesh> quad;
  std::shared_ptr<Texture> texture;
  Material material;
};

Label3D::Label3D() = default;

Label3D::~Label3D() = default;

// The reference is good until the text or the spacing changes, since a new print replaces the old
// one.
Label3D::Print& Label3D::Printed() const {
  if (_print && _print->text == text && _print->letterSpacing == letterSpacing) return *_print;
  const TextStyle style{.size = 1, .letterSpacing = letterSpacing};
  const ShapedText shaped = ShapeText(text, style);
  const TextLayout layout = TextLayout::Of(shaped, style, {kUnbounded, kUnbounded});
  const Vec2 ems = layout.size + 2 * kMargin;
  _print = std::make_unique<Print>(Print{
      text, letterSpacing, Shapes::Quad(ems),
      std::make_shared<Texture>(PictureOf(shaped, layout, ems), TextureOptions{.mipmaps = true})});
  return *_print;
}

Mat4 Label3D::Matrix() const {
  Mat4 matrix = Owner().LocalToWorld();
  // Scales the three axes but not the fourth column, so the label stays at its object's position.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= size;
  return matrix;
}

Sphere Label3D::Bounds() const { return Printed().quad->Bounds().Transformed(Matrix()); }

void Label3D::Draw(Batcher& batcher) const {
  if (text.empty() || color.a <= 0) return;
  Print& print = Printed();
  // Copied for each draw, so that setting the texture leaves the shared `material` as it was.
  print.material =
      material ? *material : Material{.shader = Shader::Unlit, .blendMode = BlendMode::Alpha};
  print.material.texture = print.texture;
  batcher.AddMesh(*print.quad, Matrix(), print.material, color);
}

}  // namespace engine
