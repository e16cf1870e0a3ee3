#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow::game {

class InputControls;

// A child of the gameplay screen: at the first steering of a level it tells the screen
// (which hides the steering hint) and switches itself off.
class JoystickGameStarter final : public Component {
 public:
  InputControls* inputControls = nullptr;  // null: the game is never started

  void StartGame();
  void Update(float dt) override;

 private:
  Vector2 _inputCheck;
};

}  // namespace ow::game
