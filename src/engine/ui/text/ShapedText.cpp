/*
 * Turns a source into glyphs measured in ems. Markup is parsed, each code point gets its scale,
 * face, script and direction level, neighbours that agree in all of these are shaped together by
 * HarfBuzz, and the runs are joined in reading order. Byte positions in the plain text travel from
 * characters to glyphs, which lets the line breaks, found for the whole text at once, be matched
 * to glyphs at the end. Nothing is measured in pixels, so line breaking can try several sizes on
 * one result.
 */
#include "engine/ui/text/ShapedText.h"

#include <algorithm>
#include <span>

#include <hb.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include "engine/ui/text/Breaks.h"
#include "engine/ui/text/Markup.h"

namespace engine {
namespace {

constexpr char32_t kEllipsis = U'\u2026';
/// Nothing before the Hebrew block is written from right to left.
constexpr char32_t kFirstRightToLeft = 0x590;

/// Every letter keeps a glyph of its own, so that it can be spaced and a caret can stand beside it.
constexpr std::array<hb_feature_t, 2> kFeatures{{
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
}};

struct Character {
  char32_t code = 0;
  std::uint32_t position = 0;
  float scale = 1;
  Face face = Face::Regular;
  hb_script_t script = HB_SCRIPT_COMMON;
  std::uint8_t level = 0;

  bool SharesRunWith(const Character& other) const {
    // A line feed is a run by itself, so nothing is shaped across two paragraphs.
    return code != '\n' && other.code != '\n' && scale == other.scale && face == other.face &&
           script == other.script && level == other.level;
  }
};

std::vector<Character> Itemise(const MarkedText& text, FontWeight weight) {
  std::vector<Character> characters;
  characters.reserve(text.plain.size());
  auto span = text.spans.begin();
  // Also serves the spaces and digits that come before any letter.
  hb_script_t script = HB_SCRIPT_LATIN;
  for (std::uint32_t next = 0; next < text.plain.size();) {
    const std::uint32_t position = next;
    char32_t code = 0;
    // Moves `next` past the character without checking bounds or validity, so it relies on
    // ParseMarkup returning valid UTF-8.
    U8_NEXT_UNSAFE(text.plain, next, code);
    while (span + 1 != text.spans.end() && (span + 1)->start <= position) ++span;

    // Spaces, digits and marks go with the letters before them.
    const hb_script_t own = hb_unicode_script(hb_unicode_funcs_get_default(), code);
    if (own != HB_SCRIPT_COMMON && own != HB_SCRIPT_INHERITED) script = own;
    // A combining mark keeps the face of the character before it. Another face would split the
    // run, and HarfBuzz could no longer place the mark on its letter.
    const Face face = own == HB_SCRIPT_INHERITED && !characters.empty()
                          ? characters.back().face
                          : Fonts::Current().FaceFor(code, span->bold ? FontWeight::Bold : weight);
    characters.push_back({code, position, span->scale, face, script});
  }
  return characters;
}

void ResolveDirections(std::vector<Character>& characters) {
  const auto mayTurn = [](const Character& each) { return each.code >= kFirstRightToLeft; };
  if (std::none_of(characters.begin(), characters.end(), mayTurn)) return;

  icu::UnicodeString text;
  for (const Character& character : characters) text.append(static_cast<UChar32>(character.code));
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUBiDiPointer bidi(ubidi_open());
  ubidi_setPara(bidi.getAlias(), text.getBuffer(), text.length(), UBIDI_DEFAULT_LTR, nullptr,
                &status);
  const UBiDiLevel* levels = ubidi_getLevels(bidi.getAlias(), &status);
  if (U_FAILURE(status)) return;
  for (Character& character : characters) {
    character.level = *levels;
    // ICU holds one level for each UTF-16 unit, so a character above U+FFFF, stored as two units,
    // moves on by two.
    levels += U16_LENGTH(character.code);
  }
}

void ShapeRun(std::span<const Character> run, float letterSpacing, std::vector<Glyph>& glyphs) {
  const Character& first = run.front();
  const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> owner(hb_buffer_create(),
                                                                   hb_buffer_destroy);
  hb_buffer_t* buffer = owner.get();
  hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
  // The index in the run serves as the cluster, which HarfBuzz carries over to the glyphs and
  // which leads from them back to their character below.
  for (unsigned i = 0; i < run.size(); ++i) hb_buffer_add(buffer, run[i].code, i);
  const bool backwards = first.level % 2 != 0;
  hb_buffer_set_direction(buffer, backwards ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, first.script);
  hb_shape(Fonts::Current().Shaper(first.face), buffer, kFeatures.data(), kFeatures.size());
  // HarfBuzz returns such a run from left to right, with its last character first. Turning it
  // round restores the order of reading.
  if (backwards) hb_buffer_reverse(buffer);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  // At scale 1.5 an advance of 2048 units becomes 2048 * 1.5 / 4096 = 0.75 em. Letter spacing is
  // added without the scale.
  const float toEms = first.scale / Fonts::kUnitsPerEm;
  for (unsigned i = 0; i < count; ++i) {
    const Character& character = run[infos[i].cluster];
    // One cluster may give several glyphs, such as a letter and its mark. Only the last takes the
    // letter spacing, so that it counts once.
    const bool endsCharacter = i + 1 == count || infos[i + 1].cluster != infos[i].cluster;
    glyphs.push_back({
        .index = infos[i].codepoint,
        .position = character.position,
        .offset = Vec2{places[i].x_offset, places[i].y_offset} * toEms,
        .advance =
            static_cast<float>(places[i].x_advance) * toEms + (endsCharacter ? letterSpacing : 0),
        .scale = first.scale,
        .face = first.face,
        .level = first.level,
        .startsCharacter = i == 0 || infos[i - 1].cluster != infos[i].cluster,
        .isSpace = u_isWhitespace(static_cast<UChar32>(character.code)) != 0,
        .isLineFeed = character.code == '\n',
    });
  }
}

Glyph ShapeEllipsis(const TextStyle& style) {
  const Character dots{.code = kEllipsis,
                       .face = Fonts::Current().FaceFor(kEllipsis, style.weight)};
  std::vector<Glyph> glyphs;
  ShapeRun({&dots, 1}, style.letterSpacing, glyphs);
  return glyphs.at(0);
}

}  // namespace

ShapedText ShapeText(std::string_view source, const TextStyle& style) {
  MarkedText marked = ParseMarkup(source, style);
  std::vector<Character> characters = Itemise(marked, style.weight);
  ResolveDirections(characters);

  ShapedText text{.plain = std::move(marked.plain)};
  if (characters.empty()) return text;
  text.glyphs.reserve(characters.size());
  for (auto run = characters.begin(); run != characters.end();) {
    const auto end = std::find_if(run + 1, characters.end(),
                                  [&](const Character& next) { return !run->SharesRunWith(next); });
    ShapeRun({run, end}, style.letterSpacing, text.glyphs);
    run = end;
  }

  const std::vector<bool> breaks = LineBreaks(text.plain);
  for (Glyph& glyph : text.glyphs) {
    glyph.mayStartLine = glyph.startsCharacter && breaks[glyph.position];
  }
  // Only a text that does not wrap, or that has a limit of lines, can be cut.
  if (!style.wrap || style.maxLines > 0) text.ellipsis = ShapeEllipsis(style);
  return text;
}

}  // namespace engine
