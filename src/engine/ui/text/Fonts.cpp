/*
 * Opens the packaged fonts on demand and serves two libraries from each: HarfBuzz, which looks
 * characters up and shapes them, and FreeType, which turns glyph indices into pixels. A caller
 * asks for the face of a character, shapes text with that face's shaper, then hands the glyph
 * indices back with the same face, since an index means nothing in another font. Both uses go
 * through one lazy lookup that fills the shared table of fonts.
 */
#include "engine/ui/text/Fonts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <freetype/freetype.h>
#include <hb.h>

#include "engine/core/Outside.h"

namespace engine {
namespace {

// In the order of Face, whose value indexes both this list and _fonts.
constexpr std::array kFiles{"Inter-ExtraLight.otf", "Inter-Regular.otf", "Inter-SemiBold.otf",
                            "DejaVuSans.ttf"};

/// FreeType counts in sixty-fourths of a pixel.
FT_F26Dot6 Fixed(float pixels) { return std::lround(pixels * 64); }

template <auto kRelease>
struct Releaser {
  void operator()(auto* handle) const { kRelease(handle); }
};
template <class T, auto kRelease>
using Handle = std::unique_ptr<T, Releaser<kRelease>>;

}  // namespace

struct Fonts::Font {
  explicit Font(const std::filesystem::path& path) {
    FT_Library newLibrary = nullptr;
    FT_Init_FreeType(&newLibrary);
    library.reset(newLibrary);
    FT_Face newFace = nullptr;
    if (FT_New_Face(newLibrary, path.c_str(), 0, &newFace) != 0) {
      throw std::runtime_error("cannot read the font " + path.string());
    }
    outlines.reset(newFace);

    // HarfBuzz objects keep their own reference to what they are made from, so these two handles
    // can let go here while the shaper lives on.
    const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(path.c_str()));
    const Handle<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    shaper.reset(hb_font_create(face.get()));
    hb_font_set_scale(shaper.get(), kUnitsPerEm, kUnitsPerEm);
  }

  bool Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper.get(), character, &glyph);
  }

  // Declared before the face so that it is destroyed after it: closing a library also discards its
  // faces, which would leave FT_Done_Face a dead one.
  Handle<FT_LibraryRec_, FT_Done_FreeType> library;
  Handle<FT_FaceRec, FT_Done_Face> outlines;
  Handle<hb_font_t, hb_font_destroy> shaper;
};

Fonts::Fonts() = default;

Fonts::~Fonts() = default;

Fonts::Font& Fonts::Opened(Face face) {
  const auto index = static_cast<std::size_t>(face);
  if (!_fonts[index]) {
    _fonts[index] = std::make_unique<Font>(Outside::AssetsFolder() / "fonts" / kFiles[index]);
  }
  return *_fonts[index];
}

Face Fonts::FaceFor(char32_t character, FontWeight weight) {
  const auto face = static_cast<Face>(weight);
  return character <= '~' || Opened(face).Has(character) ? face : Face::Fallback;
}

hb_font_t* Fonts::Shaper(Face face) { return Opened(face).shaper.get(); }

Coverage Fonts::Rasterise(Face face, std::uint32_t glyph, float pixelSize, float shift) {
  FT_Face outlines = Opened(face).outlines.get();
  FT_Vector origin{Fixed(shift), 0};
  FT_Set_Transform(outlines, nullptr, &origin);
  // Light hinting aligns only heights with the pixels, so widths stay as they were measured.
  constexpr FT_Int32 kFlags = FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP;
  if (FT_Set_Char_Size(outlines, 0, Fixed(pixelSize), 0, 0) != 0 ||
      FT_Load_Glyph(outlines, glyph, kFlags) != 0) {
    return {};
  }

  const FT_GlyphSlotRec& slot = *outlines->glyph;
  const auto width = static_cast<int>(slot.bitmap.width);
  const auto height = static_cast<int>(slot.bitmap.rows);
  // The bottom edge from the baseline: a glyph whose top is at 10 and that has 12 rows starts at
  // 10 - 12 = -2.
  Coverage coverage({width, height}, {slot.bitmap_left, slot.bitmap_top - height});
  for (int y = 0; y < height && width > 0; ++y) {
    // The bitmap's rows run down from the top and those of Coverage up from the bottom, so with 3
    // rows y = 0 reads row 2.
    const std::ptrdiff_t rowFromTop = height - 1 - y;
    std::copy_n(slot.bitmap.buffer + rowFromTop * slot.bitmap.pitch, width, &coverage.At(0, y));
  }
  return coverage;
}

}  // namespace engine
