/*
 * Turns the steering vector into a tilt of the head: each physics step sets target angles, eases
 * the kept angles toward them and writes the result to the head's local rotation.
 */
#include "game/digging/HeadLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "game/digging/InputControls.h"

namespace ow::game {

namespace {
float SmoothDampAxis(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x) and stays within 0..1 for x >= 0, so a long step cannot blow up. With
  // smoothTime 0.3 and dt 0.02, x is 0.133 and decay about 0.875.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}
}  // namespace

Vector3 HeadLook::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float dt) {
  return Vector3{SmoothDampAxis(current.x, target.x, velocity.x, smoothTime, dt),
                 SmoothDampAxis(current.y, target.y, velocity.y, smoothTime, dt),
                 SmoothDampAxis(current.z, target.z, velocity.z, smoothTime, dt)};
}

void HeadLook::FixedUpdate(float dt) {
  Vector2 steer = input ? input->GetDirection() : Vector2{};
  if (steer.Magnitude() >= 0.1f) {
    steer = steer.Normalized();
    _direction = Vector3{steer.x, steer.y, 0};
    // Vertical input turns about x and horizontal input about y, negated: right (1, 0) gives (0,
    // -10, 0) and up (0, 1) gives (10, 0, 0).
    _targetDirection = Vector3{steer.y * maxDelta, -steer.x * maxDelta, 0};
  } else {
    _direction = Vector3{};
    _targetDirection = Vector3{};
  }
  _lastDirection = SmoothDamp(_lastDirection, _targetDirection, _velocity, smoothTime, dt);
  if (head) head->SetLocalEulerAngles(_lastDirection);
}

}  // namespace ow::game
