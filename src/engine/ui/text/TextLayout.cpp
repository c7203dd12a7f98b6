/*
 * Breaks shaped text into lines that fit a width, shrinking the size step by step when the style
 * allows it, then places and draws those lines. Lines hold indices into the glyphs of the shaped
 * text, so later calls need that same text. Glyphs stay in reading order until Place puts a line
 * in display order; drawing and caret lookup both go through it and so agree on where a glyph
 * stands. Breaking counts in ems, the finished layout in interface units.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include <unicode/ubidi.h>

#include "engine/ui/paint/Painter.h"

namespace engine {
namespace {

/// Units by which a text may exceed its room, so that rounding never breaks a line that was
/// measured to fit.
constexpr float kTolerance = 0.05f;
constexpr float kShrinkStep = 0.95f;

/// Breaks a text at one size. Widths are in ems.
class LineBreaker {
 public:
  // The spacing after a line's last character is not seen, so the room gets one letter spacing
  // more, and AddLine takes one off the width. A width of 100 at size 20 with a spacing of 0.1
  // gives 100.05 / 20 + 0.1 = 5.1025 ems.
  LineBreaker(const ShapedText& text, const TextStyle& style, float fontSize, float width)
      : _text(text),
        _glyphs(text.glyphs),
        _style(style),
        _room((width + kTolerance) / fontSize + style.letterSpacing),
        _layout{.fontSize = fontSize,
                .smallOpacity = style.smallOpacity,
                .plainOpacity = style.plainOpacity} {}

  TextLayout Run() && {
    for (std::size_t begin = 0; begin < _glyphs.size();) {
      const bool isLast = static_cast<int>(_layout.lines.size()) + 1 == _style.maxLines;
      const bool wraps = _style.wrap && !isLast;
      const std::size_t end = wraps ? WrappedEnd(begin) : ParagraphEnd(begin);
      // The line feed belongs to neither line. Two in a row give an empty line between them, while
      // one after the last line adds none.
      const std::size_t next = end < _glyphs.size() && _glyphs[end].isLineFeed ? end + 1 : end;
      const bool moreFollows = isLast && next < _glyphs.size();
      if (moreFollows || (!wraps && Width(begin, Trimmed(begin, end)) > _room)) {
        AddCutLine(begin, end);
      } else {
        // Only a wrapped text lets the spaces at the end of a line hang.
        AddLine({begin, _style.wrap ? Trimmed(begin, end) : end});
      }
      begin = isLast ? _glyphs.size() : next;
    }
    return std::move(_layout);
  }

 private:
  float Width(std::size_t begin, std::size_t end) const {
    float width = 0;
    for (std::size_t i = begin; i < end; ++i) width += _glyphs[i].advance;
    return width;
  }

  std::size_t Trimmed(std::size_t begin, std::size_t end) const {
    while (end > begin && _glyphs[end - 1].isSpace) --end;
    return end;
  }

  std::size_t ParagraphEnd(std::size_t at) const {
    while (at < _glyphs.size() && !_glyphs[at].isLineFeed) ++at;
    return at;
  }

  /// A line holds at least one character, however narrow the room is.
  std::size_t WrappedEnd(std::size_t begin) {
    // These follow the latest starts of a word and of a character. With a room of 5 and glyphs 1
    // em wide, "ab cdef" overflows at the e, index 5, and the line ends before the c, index 3.
    std::size_t word = begin;
    std::size_t character = begin;
    float width = 0;
    std::size_t at = begin;
    for (; at < _glyphs.size() && !_glyphs[at].isLineFeed; ++at) {
      const Glyph& glyph = _glyphs[at];
      if (glyph.mayStartLine) word = at;
      if (glyph.startsCharacter) character = at;
      width += glyph.advance;
      // Spaces may hang over the edge. The first character stays even when it is too wide, or Run
      // would never get past it.
      if (width <= _room || glyph.isSpace || character == begin) continue;
      _layout.isCramped |= word == begin;
      return word > begin ? word : character;
    }
    return at;
  }

  void AddCutLine(std::size_t begin, std::size_t end) {
    // Counted before any glyph, so that the kept ones leave space for it. In a very narrow room
    // the line holds the ellipsis alone.
    float width = _text.ellipsis.advance;
    std::size_t kept = begin;
    while (kept < end && (width += _glyphs[kept].advance) <= _room) ++kept;
    while (kept > begin && kept < end && !_glyphs[kept].startsCharacter) --kept;
    _layout.isCramped = true;
    AddLine({.begin = begin, .end = Trimmed(begin, kept), .endsInEllipsis = true});
  }

  void AddLine(TextLayout::Line line) {
    // An empty line needs a height too, so the glyph at `begin`, such as its line feed, supplies
    // the first scale.
    float scale = _glyphs[line.begin].scale;
    for (std::size_t i = line.begin; i < line.end; ++i) scale = std::max(scale, _glyphs[i].scale);
    const float em = scale * _layout.fontSize;
    const float height = em * _style.lineSpacing;
    const float ellipsis = line.endsInEllipsis ? _text.ellipsis.advance : 0;
    const float ems = Width(line.begin, line.end) + ellipsis - _style.letterSpacing;

    line.width = std::max(ems, 0.0f) * _layout.fontSize;
    // Capitals stand in the middle of their line.
    line.baseline = _layout.size.y + (height + em * Fonts::kCapHeight) / 2;
    // Grows only now, as the baseline counts from the foot of the lines before. With an em of 20
    // and a line spacing of 1.2, the first baseline is (24 + 14.54) / 2 = 19.27 down, which leaves
    // 4.73 above and below the capitals.
    _layout.size = {std::max(_layout.size.x, line.width), _layout.size.y + height};
    _layout.tallestLine = std::max({_layout.tallestLine, height, em});
    _layout.lines.push_back(line);
  }

  const ShapedText& _text;
  const std::vector<Glyph>& _glyphs;
  const TextStyle& _style;
  float _room;
  TextLayout _layout;
};

bool IsBackwards(const Glyph& glyph) { return glyph.level % 2 != 0; }

void ReorderForDisplay(std::vector<TextLayout::PlacedGlyph>& placed) {
  const auto turned = [](const TextLayout::PlacedGlyph& each) { return each.glyph->level > 0; };
  if (std::none_of(placed.begin(), placed.end(), turned)) return;
  std::vector<UBiDiLevel> levels;
  levels.reserve(placed.size());
  for (const auto& each : placed) levels.push_back(each.glyph->level);
  std::vector<int32_t> order(placed.size());
  // Gives, for each place from the left, the index in reading order: levels 0, 0, 1, 1, 1 yield 0,
  // 1, 4, 3, 2.
  ubidi_reorderVisual(levels.data(), static_cast<int32_t>(levels.size()), order.data());
  const auto logical = placed;
  for (std::size_t i = 0; i < placed.size(); ++i) placed[i] = logical[order[i]];
}

struct CaretStop {
  std::size_t position;
  float x;
};

/// Before each character of the first line, and at the end of the text.
std::vector<CaretStop> CaretStops(const TextLayout& layout, const ShapedText& text) {
  if (layout.lines.empty()) return {{0, 0}};
  std::vector<CaretStop> stops;
  for (const auto& [glyph, left] : layout.Place(text, layout.lines.front())) {
    const float right = left + glyph->advance * layout.fontSize;
    const bool backwards = IsBackwards(*glyph);
    // A glyph that runs from right to left begins at its right edge, so the caret before it stands
    // there.
    if (glyph->startsCharacter) stops.push_back({glyph->position, backwards ? right : left});
    if (glyph == &text.glyphs.back())
      stops.push_back({text.plain.size(), backwards ? left : right});
  }
  return stops;
}

template <class Distance>
CaretStop NearestStop(const std::vector<CaretStop>& stops, Distance distance) {
  const auto nearer = [&](CaretStop a, CaretStop b) { return distance(a) < distance(b); };
  return stops.empty() ? CaretStop{} : *std::min_element(stops.begin(), stops.end(), nearer);
}

}  // namespace

TextLayout TextLayout::Of(const ShapedText& text, const TextStyle& style, Vec2 room) {
  if (!(style.size > 0)) return {};
  // From 20 with a minimum of 15 the sizes tried are 20, 19, 18.05, 17.15, 16.29, 15.48 and 15.
  // The last is returned even if the text does not fit.
  for (float size = style.size;; size = std::max(size * kShrinkStep, style.minSize)) {
    TextLayout layout = LineBreaker(text, style, size, room.x).Run();
    const bool fits = !layout.isCramped && layout.size.y <= room.y + kTolerance;
    if (fits || style.minSize <= 0 || size <= style.minSize) return layout;
  }
}

std::vector<TextLayout::PlacedGlyph> TextLayout::Place(const ShapedText& text,
                                                       const Line& line) const {
  std::vector<PlacedGlyph> placed;
  placed.reserve(line.end - line.begin + 1);
  for (std::size_t i = line.begin; i < line.end; ++i) placed.push_back({&text.glyphs[i], 0});
  ReorderForDisplay(placed);
  // Added after the reordering, at the side where reading ends: the left when the line's first
  // glyph runs from right to left.
  if (line.endsInEllipsis) {
    const bool backwards = IsBackwards(text.glyphs[line.begin]);
    placed.insert(backwards ? placed.begin() : placed.end(), {&text.ellipsis, 0});
  }
  float x = 0;
  for (PlacedGlyph& each : placed) each.x = std::exchange(x, x + each.glyph->advance * fontSize);
  return placed;
}

float TextLayout::CaretX(const ShapedText& text, std::size_t position) const {
  const auto distance = [&](CaretStop stop) {
    return std::max(stop.position, position) - std::min(stop.position, position);
  };
  return NearestStop(CaretStops(*this, text), distance).x;
}

std::size_t TextLayout::PositionAt(const ShapedText& text, float x) const {
  const auto distance = [&](CaretStop stop) { return std::abs(stop.x - x); };
  return NearestStop(CaretStops(*this, text), distance).position;
}

void TextLayout::Draw(Painter& painter, const ShapedText& text, const Box& box, Vec2 align,
                      Color color) const {
  const Box view = painter.View().Grown(tallestLine);
  // Heights grow upwards here, while baselines count down from `top`. In a box 100 high, a text of
  // 40 with align.y 0.5 has its top 60 * 0.5 = 30 below the upper edge.
  const float top = box.max.y - (box.Size().y - size.y) * (1 - align.y);
  // The binary search relies on baselines growing from line to line, and skips those above the
  // view without placing their glyphs.
  auto line = std::partition_point(lines.begin(), lines.end(), [&](const Line& above) {
    return top - above.baseline > view.max.y;
  });
  for (; line != lines.end() && top - line->baseline > view.min.y; ++line) {
    const Vec2 start{box.min.x + (box.Size().x - line->width) * align.x, top - line->baseline};
    for (const auto& [glyph, x] : Place(text, *line)) {
      // The offset has held the glyph's scale since shaping; only the size given to DrawGlyph
      // still needs it.
      const Vec2 origin = start + Vec2{x, 0} + glyph->offset * fontSize;
      if (glyph->isSpace || origin.x < view.min.x || origin.x > view.max.x) continue;
      const float opacity = glyph->scale < 1               ? smallOpacity
                            : glyph->face == Face::Regular ? plainOpacity
                                                           : 1;
      painter.DrawGlyph(glyph->face, glyph->index, origin, fontSize * glyph->scale,
                        color.WithAlpha(color.a * opacity));
    }
  }
}

}  // namespace engine
