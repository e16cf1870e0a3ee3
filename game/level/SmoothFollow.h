#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ow::game {

// Moves its object (the camera rig) after a target each physics step, smoothly damped
// toward the target's position plus `offset`, or toward where `aim` puts it for the
// target's position when it is set (the level's framing).
class SmoothFollow final : public Component {
 public:
  Vector3 offset;
  std::function<Vector3(Vector3)> aim;
  Ref<GameObject> target;  // followed by its transform
  float smoothTime = 0.3f;

  void SetOffset(Vector3 value) { offset = value; }
  Vector3 GetOffset() const { return offset; }
  void SetTarget(Transform* newTarget);
  Transform* Target() const;
  void SetSmoothTime(float value) { smoothTime = value; }
  // Jumps to the target's position plus the offset at once (nothing without a target).
  void StickToTarget();
  Vector3 Velocity() const { return _velocity; }

  void FixedUpdate(float dt) override;

 private:
  Vector3 Goal(const Transform& t) const;
  Vector3 _velocity;
};

}  // namespace ow::game
