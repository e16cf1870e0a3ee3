/*
 * Sets the starting scale before the tween is created, because only the target is passed to it.
 */
#include "game/ui/DoScaleAnimation.h"

#include "engine/core/Transform.h"

namespace ow::game {

void DoScaleAnimation::DoAnimate() {
  Transform& transform = GetTransform();
  transform.SetLocalScale(startValue);
  Tween tween = Tween::Scale(transform, targetValue, duration);
  Configure(tween);
}

}  // namespace ow::game
