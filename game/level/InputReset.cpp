/*
 * Clears the steering vector and its input flag together, or does nothing without controls.
 */
#include "game/level/InputReset.h"

#include "game/digging/InputControls.h"

namespace ow::game {

void InputReset::ResetControls() {
  if (!inputControls) return;
  inputControls->SetAxis(0, 0);
  inputControls->OnInput(false);
}

}  // namespace ow::game
