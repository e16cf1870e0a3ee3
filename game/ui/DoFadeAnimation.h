#pragma once

#include "game/ui/DoAnimation.h"

namespace ow {
class CanvasGroup;
}

namespace ow::game {

// Fades the canvas group on the object from startValue.x to targetValue.x. The tween
// belongs to the group, so completing or killing the group's tweens acts on it too.
// Without a group on the object it does nothing.
class DoFadeAnimation final : public DoAnimation {
 public:
  void DoAnimate() override;

 protected:
  const Object* TweenOwner() const override;

 private:
  CanvasGroup* Group() const;
};

}  // namespace ow::game
