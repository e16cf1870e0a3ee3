#pragma once

#include "engine/core/Math.h"

namespace ow::game {

// The shared steering vector: the joystick or the keyboard writes it, the wheel and its
// head read it each physics step. Length 0..1; (0, 0) is no input.
class InputControls {
 public:
  Vector2 GetDirection() const { return _direction; }
  void SetDirection(Vector2 direction) { _direction = direction; }

 private:
  Vector2 _direction;
};

}  // namespace ow::game
