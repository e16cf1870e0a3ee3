/*
 * Animates a gift box made of a body and a lid, either of which may be missing. Show, Hide and
 * ShowClosed each stop the running tweens before setting their own starting state, so they can
 * interrupt one another at any moment. The turn is played on the component's own transform, the
 * scaling on the two parts.
 */
#include "game/merge/GiftBoxFx.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/feedback/SoundManager.h"

namespace ow::game {

void GiftBoxFx::KillTweens() {
  // Tweens are stopped per target, so the box and both parts each need a call. OnDestroy uses this
  // as well, so that no tween outlives its transform.
  Tweens::Kill(&GetTransform());
  if (body) Tweens::Kill(body);
  if (top) Tweens::Kill(top);
}

void GiftBoxFx::ShowClosed() {
  KillTweens();
  for (Transform* part : {body, top}) {
    if (!part) continue;
    part->GetGameObject().SetActive(true);
    part->SetLocalScale(Vector3::One());
  }
  // Hide leaves the lid at LID_FLIGHT_Z, so a box used again needs it put back.
  if (top) top->SetLocalPosition({});
  GetTransform().SetLocalRotation(Quaternion::Identity());
}

void GiftBoxFx::Show() {
  KillTweens();
  for (Transform* part : {body, top}) {
    if (!part) continue;
    part->GetGameObject().SetActive(true);
    part->SetLocalScale(Vector3::Zero());
  }
  if (top) top->SetLocalPosition({});
  // Starts half a turn round and at zero scale; the tweens below bring it upright and to full size
  // in the same SECONDS.
  GetTransform().SetLocalEulerAngles({0, 0, 180});
  Tween::LocalRotate(GetTransform(), {0, 0, 0}, SECONDS).SetEase(Ease::InOutBack);
  for (Transform* part : {body, top})
    if (part) Tween::Scale(*part, 1.0f, SECONDS).SetEase(Ease::OutBack);
}

void GiftBoxFx::Hide() {
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlaySoundAtPosition(GetTransform().Position(), SoundEffectType::button_click, false);
  KillTweens();
  for (Transform* part : {body, top})
    if (part) Tween::Scale(*part, 0.0f, SECONDS).SetEase(Ease::InBack);
  // The turn starts from upright even if Hide cut Show short.
  GetTransform().SetLocalRotation(Quaternion::Identity());
  Tween::LocalRotate(GetTransform(), {0, 0, -180}, SECONDS, RotateMode::FastBeyond360).SetEase(Ease::InOutBack);
  if (top) Tween::LocalMoveZ(*top, LID_FLIGHT_Z, SECONDS).SetEase(Ease::InExpo);
}

void GiftBoxFx::OnDestroy() { KillTweens(); }

}  // namespace ow::game
