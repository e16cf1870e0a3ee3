/*
 * Runs a badge's animation as a chain of three steps: DoAnimate lifts and grows it, Wiggle swings
 * it and Settle brings it back, each started by the completion of the one before, with Settle
 * starting DoAnimate again. The tweens all have this component as target, so one kill on disable
 * ends the whole loop.
 */
#include "game/ui/NotificationAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace ow::game {

void NotificationAnimation::DoAnimate() {
  Transform& transform = GetTransform();
  if (!_hasStartY) {
    _startY = transform.LocalPosition().y;
    _hasStartY = true;
  }
  transform.SetEulerAngles(-endEulers);
  Tween::LocalMoveY(transform, _startY + LIFT, LIFT_DURATION).SetEase(Ease::InOutBack).SetDelay(PAUSE).SetTarget(this);
  Tween::Scale(transform, GROWN_SCALE, LIFT_DURATION)
      .SetEase(Ease::InOutBack)
      .SetDelay(PAUSE)
      .SetTarget(this)
      .OnComplete([this] { Wiggle(); });
}

void NotificationAnimation::Wiggle() {
  // With 15 degrees the three yoyo loops go from -15 to 15, back to -15 and to 15 again; Settle
  // then turns the badge to -15, ready for the next round.
  Tween::Rotate(GetTransform(), endEulers, WIGGLE_DURATION)
      .SetEase(Ease::InOutBack)
      .SetLoops(WIGGLES, LoopType::Yoyo)
      .SetTarget(this)
      .OnComplete([this] { Settle(); });
}

void NotificationAnimation::Settle() {
  Transform& transform = GetTransform();
  Tween::Rotate(transform, -endEulers, WIGGLE_DURATION).SetEase(Ease::InOutBack).SetTarget(this);
  Tween::LocalMoveY(transform, _startY, LIFT_DURATION).SetEase(Ease::InOutBack).SetTarget(this);
  // The loop restarts from this tween because it lasts 0.75 seconds, while the rotation above is
  // done after 0.25.
  Tween::Scale(transform, 1.0f, LIFT_DURATION).SetEase(Ease::InOutBack).SetTarget(this).OnComplete([this] {
    DoAnimate();
  });
}

void NotificationAnimation::OnEnable() {
  // A badge disabled mid-lift keeps its lifted place and size; it goes back to its rest
  // pose, read once, or every visit would lift it further.
  if (_hasStartY) {
    Transform& transform = GetTransform();
    Vector3 position = transform.LocalPosition();
    position.y = _startY;
    transform.SetLocalPosition(position);
    transform.SetLocalScale(Vector3{1, 1, 1});
  }
  DoAnimate();
}

void NotificationAnimation::OnDisable() { Tweens::Kill(this); }

}  // namespace ow::game
