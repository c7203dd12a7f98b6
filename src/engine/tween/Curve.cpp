/*
 * Turns an ease into a small table of keys, or sorts the keys it is given, and evaluates a cubic
 * between the two keys around a time. Evaluation relies on keys in order of time; the built-in
 * tables are already written that way, so they skip the sort.
 */
#include "engine/tween/Curve.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Curve::Key> KeysOf(Ease ease) {
  switch (ease) {
    case Ease::Linear: break;
    case Ease::In: return {{0, 0, 0}, {1, 1, 1}};
    case Ease::Out: return {{0, 0, 1}, {1, 1, 0}};
    case Ease::InOut: return {{0, 0, 0}, {1, 1, 0}};
    case Ease::InStrong:
      return {{0, 0, 0.03f},
              {0.45f, 0.03f, 0.2333333f},
              {0.7f, 0.13f, 0.7666667f},
              {0.85f, 0.3f, 2.233334f},
              {0.925f, 0.55f, 4.666665f},
              {1, 1, 5.999996f}};
    case Ease::OutStrong:
      return {{0, 0, 13.80198f},
              {0.04670785f, 0.3973127f, 5.873408f},
              {0.1421811f, 0.7066917f, 2.313627f},
              {0.2483539f, 0.8539293f, 0.9141542f},
              {0.4751028f, 0.954047f, 0.264541f},
              {1, 1, 0.03f}};
    case Ease::InOutStrong: return {{0, 0, 0.03f}, {0.5f, 0.5f, 3.257158f}, {1, 1, 0.03f}};
  }
  return {{0, 0, 1}, {1, 1, 1}};
}

}  // namespace

Curve::Curve(Ease ease) : _keys(KeysOf(ease)) {}

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
  // Keys with equal times keep the order they came in, which makes such a pair a jump from the
  // first value to the second.
  std::stable_sort(_keys.begin(), _keys.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // Strictly later than `time`, while the key before it is not, so `span` is above 0 even among
  // keys that share a time.
  const auto next =
      std::find_if(_keys.begin(), _keys.end(), [time](const Key& key) { return time < key.time; });
  if (next == _keys.begin()) return next->value;
  if (next == _keys.end()) return _keys.back().value;

  const Key& from = *(next - 1);
  const float span = next->time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  // Tangents are per unit of time but `t` runs from 0 to 1, hence the factor `span`. `Ease::In` at
  // 0.5 gives 0.5 from the values and -0.125 from the tangents: 0.375.
  return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.tangent * rest - next->tangent * t);
}

}  // namespace engine
