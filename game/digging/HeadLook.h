#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow::game {

class InputControls;

// Tilts the digger's head toward the steering direction, smoothly, each physics step.
class HeadLook final : public Component {
 public:
  Transform* head = nullptr;
  InputControls* input = nullptr;
  float maxDelta = 10;      // degrees at full tilt
  float smoothTime = 0.3f;  // seconds

  Vector3 LastDirection() const { return _lastDirection; }
  void FixedUpdate(float dt) override;
  // A critically damped spring from `current` toward `target` (per axis), as camera and
  // look code uses: `velocity` carries over between calls.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float dt);

 private:
  Vector3 _direction;
  Vector3 _targetDirection;
  Vector3 _velocity;
  Vector3 _lastDirection;
};

}  // namespace ow::game
