/*
 * Runs the tapping hand's endless press animation, started afresh by each Show(true) and killed
 * when the component is disabled.
 */
#include "game/lobby/TutorialPointerClicker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace ow::game {

void TutorialPointerClicker::Show(bool value) {
  GetGameObject().SetActive(value);
  if (!value || !fingerT) return;
  fingerT->SetLocalScale(Vector3::One());
  fingerT->SetLocalPosition(Vector3::Zero());
  _s.Kill();
  _s = Sequence::Create()
           .Append(Tween::Scale(*fingerT, PRESS_SCALE, STEP_SECONDS).SetEase(Ease::InBack))
           .Append(Tween::Scale(*fingerT, 1.0f, STEP_SECONDS).SetEase(Ease::OutBack))
           .AppendInterval(STEP_SECONDS);
  // One round is press, release and rest, 3 x 0.5 = 1.5 seconds.
  _s.SetLoops(-1, LoopType::Restart).SetTarget(this);
}

void TutorialPointerClicker::OnDisable() { _s.Kill(); }

}  // namespace ow::game
