/*
 * Runs a scale tween from Start, OnEnable or a direct call, with this component as its target so
 * that OnDisable can kill it.
 */
#include "game/ui/TweenScaleAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace ow::game {

void TweenScaleAnimation::StartAnimation() {
  Tweens::Complete(this);
  Transform& transform = GetTransform();
  transform.SetLocalScale(startScale);
  Tween::Scale(transform, targetScale, duration).SetEase(easeType).SetLoops(loops, loopType).SetTarget(this);
}

void TweenScaleAnimation::Start() {
  if (animateOnStart) StartAnimation();
}

void TweenScaleAnimation::OnEnable() {
  // With both flags set, Start and OnEnable each call StartAnimation, and the later call begins
  // again from startScale.
  if (animateOnEnable) StartAnimation();
}

void TweenScaleAnimation::OnDisable() { Tweens::Kill(this); }

}  // namespace ow::game
