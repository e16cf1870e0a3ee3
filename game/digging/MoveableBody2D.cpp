/*
 * Moves the body at constant speed along the steering direction and, while it has an input, tells
 * its listeners on each physics step whether it moves or stands still.
 */
#include "game/digging/MoveableBody2D.h"

#include "engine/physics2d/Rigidbody2D.h"
#include "game/digging/InputControls.h"

namespace ow::game {

void MoveableBody2D::Stop() {
  // Without an input FixedUpdate returns at once, so it fires neither callback after this.
  inputControls = nullptr;
  _direction = Vector2{};
  if (rb) rb->SetVelocity(Vector2{});
}

void MoveableBody2D::AddListener(std::function<void()> onMoveAction, std::function<void()> onStopAction) {
  onMove.Add(std::move(onMoveAction));
  onStop.Add(std::move(onStopAction));
}

void MoveableBody2D::OnMove() { onMove.Invoke(); }

void MoveableBody2D::OnStop() {
  if (rb) rb->SetVelocity(Vector2{});
  onStop.Invoke();
}

void MoveableBody2D::FixedUpdate(float dt) {
  if (!inputControls) return;
  _direction = inputControls->GetDirection();
  if (_direction.Magnitude() < DEAD_ZONE) {
    OnStop();
    return;
  }
  // Makes speed independent of how far the stick is pushed: (0.3, 0.4) becomes (0.6, 0.8).
  _direction = _direction.Normalized();
  OnMove();
  float speed = movementSpeed + speedBonus;
  if (speed <= 0) speed = MIN_SPEED;
  if (rb) rb->MovePosition(rb->Position() + _direction * (dt * speed));
}

}  // namespace ow::game
