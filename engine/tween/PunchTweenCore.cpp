#include "engine/tween/PunchTweenCore.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ow {

PunchTweenCore::PunchTweenCore(Getter getter, Setter setter, Vector3 punch, float seconds, int vibrato,
                               float elasticity)
    : _getter(std::move(getter)), _setter(std::move(setter)) {
  duration = seconds;
  const float product = static_cast<float>(std::max(vibrato, 0)) * std::max(seconds, 0.0f);
  const int swings = std::max(2, static_cast<int>(std::floor(product + 0.5f)));
  elasticity = Mathf::Clamp01(elasticity);
  const float count = static_cast<float>(swings);
  _offsets.reserve(static_cast<size_t>(swings));
  for (int i = 0; i < swings - 1; ++i) {
    const float strength = (count - static_cast<float>(i)) / count;
    _offsets.push_back(i % 2 == 0 ? punch * strength : punch * (-strength * elasticity));
  }
  _offsets.push_back(Vector3::Zero());
  // Swing i takes a share growing from 1 to 2: the first swing is the quickest.
  float total = 0.0f;
  std::vector<float> weights;
  for (int i = 0; i < swings; ++i) {
    weights.push_back(1.0f + static_cast<float>(i) / (count - 1.0f));
    total += weights.back();
  }
  float sum = 0.0f;
  for (float w : weights) {
    sum += w;
    _ends.push_back(sum / total);
  }
  _ends.back() = 1.0f;
}

void PunchTweenCore::Release() {
  TweenCore::Release();
  _getter = nullptr;
  _setter = nullptr;
}

void PunchTweenCore::Startup() { _start = _getter ? _getter() : Vector3::Zero(); }

void PunchTweenCore::Apply(int loop, float t) {
  if (!_setter) return;
  const float p = Mathf::Clamp01(EasedProgress(loop, t));
  // At either end the start itself is written, not start + a computed zero.
  if (p <= 0.0f || p >= 1.0f) {
    _setter(_start);
    return;
  }
  _setter(_start + OffsetAt(p));
}

Vector3 PunchTweenCore::OffsetAt(float p) const {
  size_t i = 0;
  while (i + 1 < _ends.size() && p >= _ends[i]) ++i;
  const float begin = i == 0 ? 0.0f : _ends[i - 1];
  const Vector3 from = i == 0 ? Vector3::Zero() : _offsets[i - 1];
  const float span = _ends[i] - begin;
  const float u = span > 0.0f ? Mathf::Clamp01((p - begin) / span) : 1.0f;
  // Each swing eases in and out, slowing at its turning points like a spring.
  const float s = 0.5f - 0.5f * std::cos(u * Mathf::PI);
  return Vector3::LerpUnclamped(from, _offsets[i], s);
}

}  // namespace ow
