#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace ow {
class Material;
class Renderer;
class SpriteRenderer;
}  // namespace ow

namespace ow::game {

class CracksCollection;
class OreKiller;

// One ore block of a level. Pickaxes call OnHit; at 0 hit points the block stops
// colliding and waits in `killer` (the level's, handed over by its builder), which pays
// it and calls Kill.
class OreBox final : public Component {
 public:
  static constexpr int BLOCK_LAYER = 10;  // the layer pickaxes hit

  int dataId = 1;
  int hp = 50;
  int dmg = 5;  // taken from the durability of a pickaxe that hits the block
  Renderer* mesh = nullptr;
  SpriteRenderer* crack = nullptr;               // hidden until the first hit
  CracksCollection* cracksCollection = nullptr;  // null: no cracks show
  Ref<OreKiller> killer;                         // empty: the block stays where it dies, unpaid
  SpriteRenderer* dmgFx = nullptr;               // the white flash
  // What the hit punches shake; null: the block itself. Point it at the visible body
  // (a child) so the collider stays put: a block whose own transform moves is taken off
  // the physics world's resting set and rebuilt at every step of the punch.
  Transform* shakeTarget = nullptr;
  // Makes `crack` and `dmgFx` at the block's first hit, when they are not set yet: most
  // blocks of a level are never hit, and a level is laid out again for every attempt.
  std::function<void(OreBox&)> makeHitOverlays;

  int DMG() const { return dmg; }
  int HP() const { return hp; }
  int DataId() const { return dataId; }
  int TotalHP() const { return _totalHP; }

  void SetData(int id, int hpV, int dmgV, std::shared_ptr<Material> matV);
  void OnHit(int incomingDmg, bool isCrit);
  bool IsDead() const { return hp <= 0; }
  void Kill();
  void KillTween();
  // Whether the hit animations exist; they are made on the first hit and replayed after.
  bool HasHitAnimation() const { return _scaleT.IsValid(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void PlayHitAnimation();

  Tween _scaleT;
  Tween _rotT;
  int _totalHP = 50;
};

}  // namespace ow::game
