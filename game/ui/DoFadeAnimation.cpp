#include "game/ui/DoFadeAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace ow::game {

CanvasGroup* DoFadeAnimation::Group() const { return GetComponent<CanvasGroup>(); }

const Object* DoFadeAnimation::TweenOwner() const { return Group(); }

void DoFadeAnimation::DoAnimate() {
  CanvasGroup* group = Group();
  if (!group) return;
  group->alpha = startValue.x;
  // The tween is filed under the group, so it dies with it and never reaches a freed one.
  Tween tween =
      Tween::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, targetValue.x, duration);
  Configure(tween);
}

}  // namespace ow::game
