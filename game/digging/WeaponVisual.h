#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/catalogue/PickaxeData.h"

namespace ow {
class GameObject;
class Material;
class Mesh;
class Renderer;
}  // namespace ow

namespace ow::game {

// A pickaxe model: which pickaxe it shows and the renderer its wear colour goes to. The
// merge board puts these on the wheel's slot mounts; the wheel reads them at level start.
class WeaponVisual final : public Component {
 public:
  static constexpr float PUNCH_SECONDS = 0.25f;
  static constexpr int PUNCH_VIBRATO = 5;

  GameObject* mesh = nullptr;  // the child that carries the mesh renderer

  int WeaponId() const { return _weaponId; }
  // Shows pickaxe `data` with the given model; the material is shared, not copied.
  void SetData(const PickaxeData& data, std::shared_ptr<Mesh> model, std::shared_ptr<Material> material);
  // The merge punch: scale and a flip about x. Both tweens are made once and replayed.
  // The model grows from its foot and turns about its middle, so it stays in its place,
  // in front of the board, while it punches.
  void ShowMergeEffect();
  Renderer* GetRenderer() const { return _meshRenderer; }

  void OnDestroy() override;

 private:
  // Poses the mesh object from the two punches' current values.
  void ApplyPunch();

  int _weaponId = 0;
  Renderer* _meshRenderer = nullptr;
  Tween _scaleT;
  Tween _rotT;
  Vector3 _pivot;  // the middle of the model, in the mesh object's own space
  Vector3 _punchScale = Vector3::One();
  Vector3 _punchTurn;
  // The mesh object's pose before its first punch, which every punch ends on.
  Vector3 _restPosition;
  Quaternion _restRotation = Quaternion::Identity();
  Vector3 _restScale = Vector3::One();
  bool _restKnown = false;
};

}  // namespace ow::game
