#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ow {
class FloatingJoystick;
}

namespace ow::game {

class InputControls;

// Produces the steering vector each frame: the on-screen joystick while the pointer is
// held, else the keyboard axes "Horizontal" and "Vertical" (arrows, WASD). With no key
// held the input is zero, or with `pcAutorun` the direction from the centre of the
// safe area to the pointer.
class JoystickHandler final : public Component {
 public:
  Ref<FloatingJoystick> joystick;
  InputControls* inputControls = nullptr;  // handed over by the HUD's builder; null: no input
  bool resetOnAwake = true;
  bool pcAutorun = false;

  void Awake() override;
  void Update(float dt) override;
};

}  // namespace ow::game
