/*
 * Turns level events into camera motion: an event can shake the camera, push the rig back along
 * world z, or both, depending on which lists hold it. It listens only while enabled, and Awake
 * sets the rig's height for phone or desktop.
 */
#include "game/level/CameraController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CameraShaker.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace ow::game {

void CameraController::Awake() {
  Transform& rig = GetTransform();
  Vector3 p = rig.LocalPosition();
  p.y = (isMobile && isMobile()) ? mobileY : pcY;
  rig.SetLocalPosition(p);
}

void CameraController::OnEnable() {
  // An event in both lists is subscribed once; OnEvent then looks it up in each list.
  for (ScriptableEvent* e : shakeEvents)
    if (e && !e->IsSubscribed(this)) e->Subscribe(this);
  for (ScriptableEvent* e : moveEvents)
    if (e && !e->IsSubscribed(this)) e->Subscribe(this);
}

void CameraController::OnDisable() {
  for (ScriptableEvent* e : shakeEvents)
    if (e) e->Unsubscribe(this);
  for (ScriptableEvent* e : moveEvents)
    if (e) e->Unsubscribe(this);
  Tweens::Kill(&GetTransform());
}

void CameraController::OnEvent(ScriptableEvent& e) {
  // One shake per event, even when it is listed twice.
  if (std::find(shakeEvents.begin(), shakeEvents.end(), &e) != shakeEvents.end()) {
    if (CameraShaker* s = shaker.Get()) s->ShakeOnce(magnitude, roughness, fadeIn, fadeOut);
  }
  Transform& rig = GetTransform();
  for (ScriptableEvent* each : moveEvents) {
    if (each != &e) continue;
    Tweens::Kill(&rig);
    // The goal is taken from where the rig is now: from z -10 it goes to -10.5 in 0.5 s. Pushes
    // add up, and one cut short isn't finished.
    _move = Tween::MoveZ(rig, rig.Position().z - MOVE_BACK, MOVE_BACK).SetEase(Ease::InOutBack);
  }
}

void CameraController::ShowWinConfetti(bool value) {
  if (GameObject* effect = winEffect.Get()) effect->SetActive(value);
}

}  // namespace ow::game
