#include "game/level/InputReset.h"

#include "game/core/assets/DataAssets.h"
#include "game/digging/InputControls.h"

namespace ow::game {

void InputReset::ResetControls() {
  InputControls& input = inputControls ? *inputControls : DataAssets::Get<InputControls>();
  input.SetAxis(0, 0);
  input.OnInput(false);
}

}  // namespace ow::game
