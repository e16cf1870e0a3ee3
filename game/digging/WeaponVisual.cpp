/*
 * Puts a pickaxe's mesh and material on the child object and plays the merge punch on that child.
 */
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
  // A null model or material leaves the renderer's present one in place.
  if (model) renderer->mesh = std::move(model);
  if (material) renderer->SetSharedMaterial(std::move(material));
}

void WeaponVisual::ShowMergeEffect() {
  if (!mesh) return;
  Transform& t = mesh->GetTransform();
  // SetAutoKill(false) keeps finished tweens active, so later merges take this branch.
  if (_scaleT.IsActive()) {
    _scaleT.Restart();
    _rotT.Restart();
    return;
  }
  _scaleT = Tween::PunchScale(t, {0.4f, 0.4f, 0.4f}, PUNCH_SECONDS, PUNCH_VIBRATO, 1.0f).SetAutoKill(false);
  _rotT = Tween::PunchRotation(t, {180, 0, 0}, PUNCH_SECONDS, PUNCH_VIBRATO, 1.0f).SetAutoKill(false);
}

void WeaponVisual::OnDestroy() {
  // Tweens that do not end themselves must be killed before their transform goes away.
  _scaleT.Kill();
  _rotT.Kill();
}

}  // namespace ow::game
