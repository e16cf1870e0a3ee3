/*
 * Sets the starting angles directly, since the tween call takes only the target, then applies the
 * shared settings through Configure.
 */
#include "game/ui/DoRotateAnimation.h"

#include "engine/core/Transform.h"

namespace ow::game {

void DoRotateAnimation::DoAnimate() {
  Transform& transform = GetTransform();
  transform.SetLocalEulerAngles(startValue);
  Tween tween = Tween::LocalRotate(transform, targetValue, duration, RotateMode::Fast);
  Configure(tween);
}

}  // namespace ow::game
