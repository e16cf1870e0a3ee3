/*
 * Puts the object at startValue before creating the tween, since the tween call is given only the
 * target.
 */
#include "game/ui/DoMoveAnimation.h"

#include "engine/core/Transform.h"

namespace ow::game {

void DoMoveAnimation::DoAnimate() {
  Transform& transform = GetTransform();
  transform.SetLocalPosition(startValue);
  Tween tween = Tween::LocalMove(transform, targetValue, duration);
  Configure(tween);
}

}  // namespace ow::game
