/*
 * Evaluates a curve through keys with cubic Hermite pieces, holding the end values outside their
 * range. The constructor sorts the keys and AddKey inserts in place, because the binary searches
 * need time order.
 */
#include "game/core/events/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace ow::game {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
  std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  AnimationCurve curve;
  curve.AddKey(t0, v0, Tangents::Linear);
  curve.AddKey(t1, v1, Tangents::Linear);
  return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void AnimationCurve::AddKey(float time, float value, Tangents tangents) {
  auto it = std::lower_bound(_keys.begin(), _keys.end(), time, [](const Keyframe& k, float t) { return k.time < t; });
  if (it != _keys.end() && it->time == time)
    it->value = value;
  else
    _keys.insert(it, Keyframe{time, value, 0, 0});
  // Recomputes every key, so the latest call's mode governs the whole curve and replaces tangents
  // given to the constructor.
  ComputeTangents(tangents);
}

void AnimationCurve::ComputeTangents(Tangents tangents) {
  const size_t n = _keys.size();
  auto slope = [this](size_t a, size_t b) {
    const float dt = _keys[b].time - _keys[a].time;
    return dt > 0 ? (_keys[b].value - _keys[a].value) / dt : 0.0f;
  };
  for (size_t i = 0; i < n; ++i) {
    Keyframe& k = _keys[i];
    if (tangents == Tangents::Linear) {
      k.inTangent = i > 0 ? slope(i - 1, i) : 0;
      k.outTangent = i + 1 < n ? slope(i, i + 1) : 0;
      if (i == 0) k.inTangent = k.outTangent;
      if (i + 1 == n && n > 1) k.outTangent = k.inTangent;
    } else {
      // Inner keys take the slope between their neighbours; end keys stay flat.
      const float s = (i > 0 && i + 1 < n) ? slope(i - 1, i + 1) : 0;
      k.inTangent = k.outTangent = s;
    }
  }
}

float AnimationCurve::Evaluate(float t) const {
  if (_keys.empty()) return 0;
  // NaN must leave here: it compares false with every key, so the search below would return end().
  if (std::isnan(t) || t <= _keys.front().time) return _keys.front().value;
  if (t >= _keys.back().time) return _keys.back().value;
  auto next = std::upper_bound(_keys.begin(), _keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  const float u = (t - a.time) / span;
  const float u2 = u * u;
  const float u3 = u2 * u;
  const float h00 = 2 * u3 - 3 * u2 + 1;
  const float h10 = u3 - 2 * u2 + u;
  const float h01 = -2 * u3 + 3 * u2;
  const float h11 = u3 - u2;
  // Tangents are per unit of time, so span scales them to u. With flat tangents from 0 to 1, u =
  // 0.25 gives 0.15625.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace ow::game
