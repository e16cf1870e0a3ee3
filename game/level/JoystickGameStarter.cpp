/*
 * Polls the steering vector each frame and, at the first non-zero value, has the screen above it
 * hide the hint. It then deactivates its own object, which ends the polling.
 */
#include "game/level/JoystickGameStarter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/digging/InputControls.h"
#include "game/level/DigLevelHud.h"

namespace ow::game {

void JoystickGameStarter::Update(float /*dt*/) {
  if (!inputControls) return;
  inputControls->GetInput(_inputCheck.x, _inputCheck.y);
  if (_inputCheck.x != 0 || _inputCheck.y != 0) StartGame();
}

void JoystickGameStarter::StartGame() {
  if (Transform* parent = GetTransform().Parent()) {
    if (auto* screen = parent->GetGameObject().GetComponentInParent<DigLevelHud>()) screen->OnMoveStart();
  }
  GetGameObject().SetActive(false);
}

}  // namespace ow::game
