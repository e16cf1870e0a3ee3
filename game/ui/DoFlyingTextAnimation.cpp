/*
 * Plays a label's flight in two phases: Animate resets alpha, scale and position and starts the
 * way in, and the end of the move starts FadeOut, whose own end switches the object off. Alpha
 * tweens are filed under the label and the transform tweens under this component, so stopping the
 * animation takes both keys.
 */
#include "game/ui/DoFlyingTextAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace ow::game {

namespace {

Tween FadeLabel(Graphic& label, float alpha, float duration) {
  Graphic* target = &label;
  return Tween::To([target] { return target->Alpha(); }, [target](float a) { target->SetAlpha(a); }, alpha, duration)
      .SetTarget(target);
}

}  // namespace

void DoFlyingTextAnimation::Animate() {
  // Clears what an earlier run left behind, so that two runs do not write to the same alpha, scale
  // and position.
  DoKill();
  Transform& transform = GetTransform();
  if (label) {
    label->SetAlpha(START_ALPHA);
    // The label is opaque halfway through the way in: after 0.5 s with the default fadeInDuration
    // of 1 s.
    FadeLabel(*label, 1.0f, fadeInDuration * 0.5f).SetEase(Ease::Linear);
  }
  transform.SetLocalScale(Vector3::One() * START_SCALE);
  Tween::Scale(transform, 1.0f, fadeInDuration).SetEase(Ease::Linear).SetTarget(this);
  transform.SetLocalPosition(startPos);
  Tween::LocalMove(transform, targetPos, fadeInDuration).SetEase(Ease::OutSine).SetTarget(this).OnComplete([this] {
    FadeOut();
  });
}

void DoFlyingTextAnimation::FadeOut() {
  if (label) FadeLabel(*label, 0.0f, fadeOutDuration);
  // Only y is animated, from targetPos.y to 50 above it: a target of 100 ends at 150.
  Tween::LocalMoveY(GetTransform(), targetPos.y + DRIFT, fadeOutDuration)
      .SetEase(Ease::Linear)
      .SetTarget(this)
      .OnComplete([this] { GetGameObject().SetActive(false); });
}

void DoFlyingTextAnimation::DoKill() {
  if (label) Tweens::Kill(label);
  Tweens::Kill(this);
}

void DoFlyingTextAnimation::Start() {
  if (animateOnStart) Animate();
}

void DoFlyingTextAnimation::OnEnable() {
  if (animateOnEnable) Animate();
}

void DoFlyingTextAnimation::OnDisable() { DoKill(); }

}  // namespace ow::game
