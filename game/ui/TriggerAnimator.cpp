/*
 * Turns the two triggers into a scale tween and, with a canvas group, an alpha tween. Both carry
 * this component as target, so they are killed or completed together. Awake must run before a
 * trigger, since it records the full scale that Play multiplies.
 */
#include "game/ui/TriggerAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace ow::game {

void TriggerAnimator::Awake() { _shownScale = GetTransform().LocalScale(); }

void TriggerAnimator::SetTrigger(std::string_view trigger) {
  if (!Enabled()) return;
  if (trigger == APPEAR) {
    _state = APPEAR;
    GetTransform().SetLocalScale(Vector3::Zero());
    if (auto* group = GetComponent<CanvasGroup>()) group->alpha = 0;
    Play(1.0f, 1.0f, appearDuration, Ease::OutBack);
  } else if (trigger == DISAPPEAR) {
    _state = DISAPPEAR;
    Play(0.0f, 0.0f, disappearDuration, Ease::InBack);
  }
}

void TriggerAnimator::Play(float scale, float alpha, float duration, Ease ease) {
  // Killing leaves the object where it stands, so a Disappear during an Appear shrinks from the
  // current size.
  Tweens::Kill(this);
  Tween::Scale(GetTransform(), _shownScale * scale, duration).SetEase(ease).SetTarget(this);
  if (auto* group = GetComponent<CanvasGroup>()) {
    Tween::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, duration)
        .SetEase(Ease::Linear)
        .SetTarget(this);
  }
}

void TriggerAnimator::OnDisable() { Tweens::Complete(this); }

}  // namespace ow::game
