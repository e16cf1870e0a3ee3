/*
 * Decides when a variant's DoAnimate runs and completes or kills its tweens through TweenOwner.
 * Those calls reach a tween only if the variant passed it to Configure, which files it under that
 * owner.
 */
#include "game/ui/DoAnimation.h"

#include "engine/tween/Tweens.h"

namespace ow::game {

void DoAnimation::StartAnimation(bool doComplete) {
  if (doComplete) CompleteTweens();
  DoAnimate();
}

void DoAnimation::CompleteTweens() {
  // A variant's owner may be null.
  if (TweenOwner()) Tweens::Complete(TweenOwner());
}

void DoAnimation::Start() {
  if (animateOnStart) StartAnimation();
}

void DoAnimation::OnEnable() {
  if (animateOnEnable) StartAnimation();
}

void DoAnimation::OnDisable() {
  if (TweenOwner()) Tweens::Kill(TweenOwner());
}

void DoAnimation::Configure(Tween& tween) const {
  tween.SetEase(easeType)
      .SetLoops(loops, loopType)
      .SetDelay(startDelay)
      .SetTarget(TweenOwner())
      .SetUpdate(ignoreTimeScale);
}

}  // namespace ow::game
