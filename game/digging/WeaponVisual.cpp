#include "game/digging/WeaponVisual.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace ow::game {

void WeaponVisual::SetData(const PickaxeData& data, std::shared_ptr<Mesh> model, std::shared_ptr<Material> material) {
  _weaponId = data.id;
  if (!mesh) return;
  auto* renderer = mesh->GetComponent<MeshRenderer>();
  if (!renderer) renderer = mesh->AddComponent<MeshRenderer>();
  _meshRenderer = renderer;
  if (model) renderer->mesh = std::move(model);
  if (material) renderer->SetSharedMaterial(std::move(material));
  _pivot = renderer->mesh ? renderer->mesh->GetBounds().center : Vector3::Zero();
}

void WeaponVisual::ApplyPunch() {
  if (!mesh) return;
  Transform& t = mesh->GetTransform();
  const Quaternion turn = _punchTurn == Vector3::Zero() ? Quaternion::Identity() : Quaternion::Euler(_punchTurn);
  // It grows from its foot, as at rest, and turns about the middle of the grown model, so
  // that the flip never swings its head down out of its place or back into the board.
  const Vector3 middle = Vector3::Scale(_punchScale, _pivot);
  t.SetLocalScale(Vector3::Scale(_restScale, _punchScale));
  t.SetLocalRotation(_restRotation * turn);
  t.SetLocalPosition(_restPosition + _restRotation * Vector3::Scale(_restScale, middle - turn * middle));
}

void WeaponVisual::ShowMergeEffect() {
  if (!mesh) return;
  Transform& t = mesh->GetTransform();
  if (_scaleT.IsActive()) {
    _scaleT.Restart();
    _rotT.Restart();
    return;
  }
  _scaleT.Kill();
  _rotT.Kill();
  if (!_restKnown) {
    _restKnown = true;
    _restPosition = t.LocalPosition();
    _restRotation = t.LocalRotation();
    _restScale = t.LocalScale();
  }
  _punchScale = Vector3::One();
  _punchTurn = Vector3::Zero();
  // Punches of the scale and the turn, each played from the rest pose.
  _scaleT = Tween::Punch([] { return Vector3::One(); },
                         [this](Vector3 s) {
                           _punchScale = s;
                           ApplyPunch();
                         },
                         {0.4f, 0.4f, 0.4f}, PUNCH_SECONDS, PUNCH_VIBRATO, 1.0f)
                .SetTarget(&t)
                .SetAutoKill(false);
  _rotT = Tween::Punch([] { return Vector3::Zero(); },
                       [this](Vector3 e) {
                         _punchTurn = e;
                         ApplyPunch();
                       },
                       {180, 0, 0}, PUNCH_SECONDS, PUNCH_VIBRATO, 1.0f)
              .SetTarget(&t)
              .SetAutoKill(false);
}

void WeaponVisual::OnDestroy() {
  // Tweens that do not end themselves must be killed before their transform goes away.
  _scaleT.Kill();
  _rotT.Kill();
}

}  // namespace ow::game
