/*
 * Picks one source of steering per frame and writes it to the controls, zero included, so letting
 * go clears the last direction without a separate event.
 */
#include "game/level/JoystickHandler.h"

#include "engine/input/Input.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Screen.h"
#include "game/digging/InputControls.h"

namespace ow::game {

void JoystickHandler::Awake() {
  if (resetOnAwake && inputControls) {
    inputControls->SetAxis(0, 0);
    inputControls->OnInput(false);
  }
}

void JoystickHandler::Update(float /*dt*/) {
  if (!inputControls) return;
  Vector2 input;
  // A held pointer wins even when no joystick is set, so the keys are ignored while it is down.
  if (Input::GetMouseButton(0)) {
    if (FloatingJoystick* stick = joystick.Get()) input = {stick->Horizontal(), stick->Vertical()};
  } else if (Input::AnyKey()) {
    input = {Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")};
  } else if (pcAutorun) {
    Rect safe = Screen::SafeArea();
    Vector2 centre{safe.x + safe.width * 0.5f, safe.y + safe.height * 0.5f};
    Vector2 towards = Input::MousePosition() - centre;
    // A pointer exactly at the centre has no direction and leaves the input at zero.
    if (towards.Magnitude() > 0) input = towards.Normalized();
  }
  inputControls->SetAxis(input.x, input.y);
  inputControls->OnInput(input.x != 0 || input.y != 0);
}

}  // namespace ow::game
