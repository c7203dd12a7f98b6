/*
 * Reads path data in one pass and flattens it into polylines. A loop picks the command, `Run`
 * reads its numbers and moves the pen, and curves and arcs end up as calls to `LineTo`, the one
 * place that adds points. The first mistake sets a flag that makes `LineTo` do nothing and ends
 * the loop, so what was drawn before it is kept.
 */
#include "engine/ui/paint/Path.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr int kPiecesPerCurve = 16;
// Pieces span at most 0.1 radian, so they stray from a circle by about 0.00125 of its radius.
constexpr float kPiecesPerRadian = 10;

// Turns from the x axis towards the y axis, which is clockwise to the eye where y points down, as
// in path data.
Vec2 Turned(Vec2 v, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

class PathReader {
 public:
  explicit PathReader(std::string_view data) : _rest(data) {}

  std::vector<Polyline> Read() && {
    char command = 0;
    while (SkipSeparators() && !_failed) {
      if (std::isalpha(static_cast<unsigned char>(_rest.front()))) {
        command = _rest.front();
        _rest.remove_prefix(1);
      } else if (command == 'M' || command == 'm') {
        // Further pairs after a move are lines: `M0 0 10 0` draws from 0,0 to 10,0.
        command = command == 'M' ? 'L' : 'l';
      } else if (command == 'Z' || command == 'z') {
        // Closing takes no numbers, so repeating it would never use up the rest.
        break;
      }
      Run(command);
    }
    return std::move(_lines);
  }

 private:
  void Run(char command) {
    // Taken once, before the pen moves, so all the points of a relative curve count from its
    // start.
    const Vec2 base = std::islower(static_cast<unsigned char>(command)) ? _pen : Vec2{};
    switch (std::toupper(static_cast<unsigned char>(command))) {
      case 'M':
        _start = _pen = Point(base);
        _penIsDown = false;
        break;
      case 'L': LineTo(Point(base)); break;
      case 'H': LineTo({base.x + Number(), _pen.y}); break;
      case 'V': LineTo({_pen.x, base.y + Number()}); break;
      case 'C': Curve({_pen, Point(base), Point(base), Point(base)}); break;
      case 'Q': Curve({_pen, Point(base), Point(base)}); break;
      case 'A': Arc(base); break;
      case 'Z':
        LineTo(_start);
        _penIsDown = false;
        break;
      default: _failed = true;
    }
  }

  /// Returns whether anything follows.
  bool SkipSeparators() {
    _rest.remove_prefix(std::min(_rest.find_first_not_of(" ,\n\t"), _rest.size()));
    return !_rest.empty();
  }

  float Number() {
    SkipSeparators();
    float value = 0;
    // Stops at the first character that cannot belong to the number, so `10-5` reads as 10 and
    // then -5.
    const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
    // `from_chars` also accepts `inf` and `nan`, which are refused here.
    _failed |= error != std::errc{} || !std::isfinite(value);
    _rest.remove_prefix(end - _rest.data());
    return value;
  }

  /// One digit, which needs no separator after it.
  bool Flag() {
    _failed |= !SkipSeparators();
    if (_failed) return false;
    // Takes a single character, so `0110` gives two flags and leaves 10 for the next number.
    const bool set = _rest.front() == '1';
    _rest.remove_prefix(1);
    return set;
  }

  // The braces matter: they guarantee that x is read before y, which function arguments would not.
  Vec2 Point(Vec2 base) { return base + Vec2{Number(), Number()}; }

  void LineTo(Vec2 point) {
    if (_failed) return;
    // The polyline starts with the first stroke, so a move alone leaves none. After a close,
    // drawing goes on from the start of the closed one.
    if (!std::exchange(_penIsDown, true)) _lines.push_back({_pen});
    _lines.back().push_back(_pen = point);
  }

  /// A Bezier curve of any degree.
  void Curve(const std::vector<Vec2>& controls) {
    for (int piece = 1; piece <= kPiecesPerCurve; ++piece) {
      const float t = static_cast<float>(piece) / kPiecesPerCurve;
      // De Casteljau's way: neighbours are blended until one point is left, in 3, 2 and 1 blends
      // for a cubic.
      std::vector<Vec2> points = controls;
      for (std::size_t left = points.size() - 1; left > 0; --left) {
        for (std::size_t i = 0; i < left; ++i) points[i] = Lerp(points[i], points[i + 1], t);
      }
      LineTo(points.front());
    }
  }

  void Arc(Vec2 base) {
    Vec2 radii = glm::abs(Point({}));
    const float tilt = glm::radians(Number());
    const bool large = Flag();
    const bool clockwise = Flag();
    const Vec2 end = Point(base);
    // Without radii the arc is a straight line. An `end` at the pen would make `halfChord` zero,
    // which is divided by below.
    if (_failed || radii.x == 0 || radii.y == 0 || end == _pen) return LineTo(end);

    // Worked out where the ellipse is the unit circle and the middle of the chord is the origin.
    const Vec2 middle = (_pen + end) / 2.0f;
    Vec2 from = Turned(_pen - middle, -tilt) / radii;
    // Radii too small to span the chord grow until they just do: a chord of 10 with radii of 3
    // gets radii of 5.
    const float growth = std::max(glm::length(from), 1.0f);
    radii *= growth;
    from /= growth;
    // Rounding may leave this just above 1, where `asin` and the root would give NaN.
    const float halfChord = std::min(glm::length(from), 1.0f);
    const float side = large == clockwise ? -1 : 1;
    const Vec2 centre =
        Vec2{from.y, -from.x} * (side * std::sqrt(1 - halfChord * halfChord) / halfChord);
    // A half chord of 0.5 spans 60 degrees, or 300 the long way round.
    const float angle = large ? kTau - 2 * std::asin(halfChord) : 2 * std::asin(halfChord);

    const float pieces = std::ceil(angle * kPiecesPerRadian);
    for (float piece = 1; piece < pieces; ++piece) {
      const Vec2 point =
          centre + Turned(from - centre, (clockwise ? angle : -angle) * piece / pieces);
      LineTo(middle + Turned(point * radii, tilt));
    }
    // The given end itself, so that no rounding carries over into the next command.
    LineTo(end);
  }

  std::string_view _rest;
  std::vector<Polyline> _lines;
  Vec2 _pen;
  Vec2 _start;
  bool _penIsDown = false;
  bool _failed = false;
};

}  // namespace

std::vector<Polyline> FlattenPath(std::string_view data) { return PathReader(data).Read(); }

}  // namespace engine
