/*
 * Runs a looping one-second clock, reads the curve at that time and blends the two Euler vectors
 * by the result.
 */
#include "game/ui/CurvedRotationAnimation.h"

#include "engine/core/Transform.h"

namespace ow::game {

void CurvedRotationAnimation::Update(float dt) {
  _currentTime += dt;
  if (_currentTime > 1.0f) _currentTime -= 1.0f;
  float p = progressCurve.Evaluate(_currentTime);
  GetTransform().SetLocalEulerAngles(startRotate * (1.0f - p) + endRotate * p);
}

}  // namespace ow::game
