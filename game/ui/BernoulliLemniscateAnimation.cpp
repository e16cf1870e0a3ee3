/*
 * Advances an angle each frame and places the object at the matching point of the curve, where
 * angle 0 is the far right end at (xScale, 0) for a positive xScale.
 */
#include "game/ui/BernoulliLemniscateAnimation.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace ow::game {

namespace {
// True within an eighth of a turn of pi/2 and 3 pi/2, the angles where the cosine is zero and the
// path meets the origin.
bool OnCrossingStretch(float t) {
  return (t >= 0.7853982f && t <= 2.35619455575943f) || (t >= 3.9269909262657166f && t <= 5.497787296772003f);
}
}  // namespace

void BernoulliLemniscateAnimation::Start() { _animate = animateOnStart; }

void BernoulliLemniscateAnimation::Update(float dt) {
  if (!_animate) return;
  float factor = OnCrossingStretch(_time) ? innerRadiusSpeedFactor : 1.0f;
  _time += factor * dt;
  if (_time > TWO_PI) _time -= TWO_PI;
  float d = 2.0f / (3.0f - std::cos(2.0f * _time));
  Transform& transform = GetTransform();
  Vector3 p = transform.LocalPosition();
  transform.SetLocalPosition({std::cos(_time) * xScale * d, std::sin(2.0f * _time) * yScale * d, p.z});
}

}  // namespace ow::game
