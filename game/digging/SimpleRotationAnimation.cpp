/*
 * Adds rotateSpeed times the step to the object's Euler angles, reading and writing in the same
 * space so local and world angles never mix.
 */
#include "game/digging/SimpleRotationAnimation.h"

#include "engine/core/Transform.h"

namespace ow::game {

void SimpleRotationAnimation::FixedUpdate(float dt) {
  Transform& t = GetTransform();
  // EulerAngles() already gives each angle in 0..360.
  Vector3 euler = (localRotation ? t.LocalEulerAngles() : t.EulerAngles()) + rotateSpeed * dt;
  if (localRotation) {
    t.SetLocalEulerAngles(euler);
  } else {
    t.SetEulerAngles(euler);
  }
}

}  // namespace ow::game
