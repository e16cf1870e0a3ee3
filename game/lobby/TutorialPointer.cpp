/*
 * Turns two world points into screen positions and runs an endless press, slide and release
 * between them. Show places the object and the hand, builds the sequence and hangs the trail's
 * growth on its updates; disabling the component kills the sequence.
 */
#include "game/lobby/TutorialPointer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/lobby/CameraUtils.h"

namespace ow::game {
namespace {

constexpr float RAD_TO_DEG = 57.29578f;

}  // namespace

void TutorialPointer::Show(bool value, Vector3 startPosition, Vector3 targetPosition) {
  GetGameObject().SetActive(value);
  if (!value || !fingerT) return;
  const Camera* cam = Camera::Main();
  if (!cam) return;
  const Vector3 start = CameraUtils::WorldToScreenPointNormalized(*cam, startPosition);
  const Vector3 target = CameraUtils::WorldToScreenPointNormalized(*cam, targetPosition);
  // The object itself sits at the start, so the hand's local position is the way it has come,
  // which the trail reads.
  GetTransform().SetPosition({start.x, start.y, 0});
  fingerT->SetLocalScale(Vector3::One());
  fingerT->SetLocalPosition(Vector3::Zero());

  // The old loop has no end of its own, so it is stopped before its handle is replaced.
  _s.Kill();
  _s = Sequence::Create()
           .Append(Tween::Scale(*fingerT, PRESS_SCALE, PRESS_SECONDS).SetEase(Ease::InBack))
           .Append(Tween::Move(*fingerT, {target.x, target.y, 0}, MOVE_SECONDS).SetEase(Ease::InOutSine))
           .Append(Tween::Scale(*fingerT, 1.0f, PRESS_SECONDS).SetEase(Ease::OutBack));
  _s.SetLoops(-1, LoopType::Restart).SetTarget(this);

  if (line) {
    Transform& lineT = line->GetTransform();
    lineT.SetLocalPosition(Vector3::Zero());
    // From (100, 100) to (100, 300) this is atan2(200, 0), a trail turned by 90 degrees.
    lineT.SetLocalEulerAngles({0, 0, std::atan2(target.y - start.y, target.x - start.x) * RAD_TO_DEG});
    line->SetSizeDelta({0, line->SizeDelta().y});
    // The trail grows behind the moving hand: its width is how far the hand has come.
    _s.OnUpdate([this] {
      if (line && fingerT) line->SetSizeDelta({fingerT->LocalPosition().Magnitude(), line->SizeDelta().y});
    });
  }
}

void TutorialPointer::OnDisable() { _s.Kill(); }

}  // namespace ow::game
