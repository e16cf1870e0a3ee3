/*
 * Runs a local move tween with this component as its target, which is how OnDisable finds it.
 */
#include "game/ui/TweenMoveAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace ow::game {

void TweenMoveAnimation::StartAnimation() {
  // This comes before startPos is set, so an end position it writes is overwritten.
  Tweens::Complete(this);
  Transform& transform = GetTransform();
  transform.SetLocalPosition(startPos);
  Tween::LocalMove(transform, targetPos, duration).SetEase(easeType).SetLoops(loops, loopType).SetTarget(this);
}

void TweenMoveAnimation::Start() {
  if (animateOnStart) StartAnimation();
}

void TweenMoveAnimation::OnDisable() { Tweens::Kill(this); }

}  // namespace ow::game
