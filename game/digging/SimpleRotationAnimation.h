#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ow::game {

// Turns its object by `rotateSpeed` degrees per second per axis each physics step.
class SimpleRotationAnimation final : public Component {
 public:
  Vector3 rotateSpeed;
  bool localRotation = true;  // false: turn in world space

  void SetRotateSpeed(Vector3 speed) { rotateSpeed = speed; }
  void FixedUpdate(float dt) override;
};

}  // namespace ow::game
