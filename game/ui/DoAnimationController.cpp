#include "game/ui/DoAnimationController.h"

#include "engine/core/GameObject.h"
#include "game/ui/DoAnimation.h"

namespace ow::game {

void DoAnimationController::CacheAnimations() {
  std::vector<DoAnimation*> found;
  GetGameObject().GetComponents(found);
  // The list is kept from then on; an animation added later joins only when CacheAnimations is
  // called again.
  _animations.assign(found.begin(), found.end());
  _cached = true;
}

void DoAnimationController::Animate() {
  if (!_cached) CacheAnimations();
  // Each animation files its tweens under its own key, so completing through one of
  // them would leave the others' running beside the new ones: all are completed first,
  // and only then does any start, so a fresh tween is never completed by a later one.
  for (const Ref<DoAnimation>& animation : _animations) {
    if (DoAnimation* a = animation.Get()) a->CompleteTweens();
  }
  for (const Ref<DoAnimation>& animation : _animations) {
    if (DoAnimation* a = animation.Get()) a->StartAnimation(false);
  }
}

void DoAnimationController::Start() {
  if (animateOnStart) Animate();
}

void DoAnimationController::OnEnable() {
  if (animateOnEnable) Animate();
}

}  // namespace ow::game
