#pragma once

#include "engine/core/Component.h"

namespace ow::game {

// Moves the object along a figure eight around its parent's origin (local x and y; z is
// left alone), `_time` radians into the loop, one radian a second. innerRadiusSpeedFactor
// speeds up (or slows) the two stretches where the loop crosses itself.
class BernoulliLemniscateAnimation final : public Component {
 public:
  static constexpr float TWO_PI = 6.2831855f;

  bool animateOnStart = true;
  float yScale = 1;
  float xScale = 1;
  float innerRadiusSpeedFactor = 1;

  void SetAnimate(bool animate) { _animate = animate; }
  float Time() const { return _time; }

  void Start() override;
  void Update(float dt) override;

 private:
  bool _animate = false;
  float _time = 0;
};

}  // namespace ow::game
