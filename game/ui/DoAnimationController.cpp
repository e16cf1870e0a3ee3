/*
 * Collects the animations of its object once and restarts them in a single pass.
 */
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
  bool first = true;
  for (const Ref<DoAnimation>& animation : _animations) {
    if (DoAnimation* a = animation.Get()) {
      a->StartAnimation(first);
      // Cleared only after a live animation has started, so a null entry at the front does not use
      // up the completing start.
      first = false;
    }
  }
}

void DoAnimationController::Start() {
  if (animateOnStart) Animate();
}

void DoAnimationController::OnEnable() {
  if (animateOnEnable) Animate();
}

}  // namespace ow::game
