#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/events/AnimationCurve.h"

namespace ow::game {

// Turns the local rotation between startRotate and endRotate (Euler degrees) along a
// curve over a fixed period of one second, again and again. The curve's value is not
// clamped, so a curve may overshoot both ends. Curves come from AnimationCurves.
class CurvedRotationAnimation final : public Component {
 public:
  Vector3 startRotate{};
  Vector3 endRotate{};
  AnimationCurve progressCurve = AnimationCurve::Linear(0, 0, 1, 1);

  void Update(float dt) override;

 private:
  float _currentTime = 0;
};

}  // namespace ow::game
