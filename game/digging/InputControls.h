#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace ow::game {

// The shared steering vector: the joystick or the keyboard writes it, the wheel and its
// head read it each physics step. Each axis is -1..1; (0, 0) is no input.
class InputControls {
 public:
  float inputX = 0;
  float inputY = 0;

  // Each axis is clamped into -1..1.
  void SetAxis(float x, float y) {
    inputX = std::clamp(x, -1.0f, 1.0f);
    inputY = std::clamp(y, -1.0f, 1.0f);
  }
  void GetInput(float& x, float& y) const {
    x = inputX;
    y = inputY;
  }
  // Whether the producer saw any steering this frame.
  void OnInput(bool value) { _hasInput = value; }
  bool HasInput() const { return _hasInput; }

  Vector2 GetDirection() const { return {inputX, inputY}; }
  void SetDirection(Vector2 direction) { SetAxis(direction.x, direction.y); }

 private:
  bool _hasInput = false;
};

}  // namespace ow::game
