#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Service.h"
#include "engine/ui/TextStyle.h"
#include "engine/ui/paint/Coverage.h"

struct hb_font_t;

namespace engine {

/// The three weights, then the font for the characters that they lack.
enum class Face : std::uint8_t { Light, Regular, Bold, Fallback };

/// The packaged fonts. Each is opened when it is first needed, which throws when it is missing.
class Fonts : public Service<Fonts> {
 public:
  /// What a shaper counts to the em.
  static constexpr int kUnitsPerEm = 4096;
  /// Of capital letters, in ems.
  static constexpr float kCapHeight = 0.727f;

  Fonts();
  ~Fonts();

  /// The face of that weight if it has the character. The fallback shows what it lacks too as a
  /// box.
  Face FaceFor(char32_t character, FontWeight weight);
  hb_font_t* Shaper(Face face);

  /// A glyph of `pixelSize` to the em, whose origin lies `shift` of a pixel to the right.
  Coverage Rasterise(Face face, std::uint32_t glyph, float pixelSize, float shift);

 private:
  struct Font;
  Font& Opened(Face face);

  std::array<std::unique_ptr<Font>, 4> _fonts;
};

}  // namespace engine
