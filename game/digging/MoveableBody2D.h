#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/events/CallbackList.h"

namespace ow {
class Rigidbody2D;
}

namespace ow::game {

class InputControls;

// Steers the wheel's body at one speed in the input's direction, each physics step.
// Input shorter than DEAD_ZONE stands still.
class MoveableBody2D final : public Component {
 public:
  static constexpr float DEAD_ZONE = 0.1f;
  static constexpr float MIN_SPEED = 0.1f;  // when speed and bonus add up to 0 or below

  InputControls* inputControls = nullptr;
  float movementSpeed = 1;
  float speedBonus = 0;
  CallbackList onMove;
  CallbackList onStop;
  Rigidbody2D* rb = nullptr;

  // Forgets the input and stops the body; it does not move again.
  void Stop();
  void AddListener(std::function<void()> onMoveAction, std::function<void()> onStopAction);
  void OnMove();
  void OnStop();
  Vector2 Direction() const { return _direction; }

  void FixedUpdate(float dt) override;

 private:
  Vector2 _direction;
};

}  // namespace ow::game
