#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"

namespace ow::game {

class BrickExploder;
class DiggerWheel;
class WeaponOverheatAnimation;
class WeaponVisual;

// One slot of the wheel. The slot object carries the pickaxe's 2D trigger; its first
// child is the mount and the mount's first child, when there is one, the pickaxe model.
// The slot is alive while its object is active.
class PickaxeIngame final : public Component {
 public:
  float hp = 10;
  int dmg = 1;
  // Handed over by the wheel's builder.
  const BrickExploder* brickExploder = nullptr;                // null: a broken pickaxe just drops
  const WeaponOverheatAnimation* overheatAnimation = nullptr;  // null: no wear colour

  void CheckWeapon();
  bool HasWeapon() const { return _weapon.Get() != nullptr; }
  WeaponVisual* GetWeapon() const { return _weaponVisual.Get(); }
  void Initialize(float hpValue, int dmgValue, int critChance, DiggerWheel* owner);
  void Revive();
  bool IsDead() const;
  void BeDead();
  void UpdateWeaponVisualByHP();
  void KillWeapon();
  void OnWeaponKillComplete();
  float MaxHp() const { return _maxHp; }
  int CritChance() const { return _critChance; }

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnDestroy() override;

 private:
  DiggerWheel* _owner = nullptr;
  Transform* _weaponSlot = nullptr;
  Ref<GameObject> _weapon;
  Ref<WeaponVisual> _weaponVisual;
  Sequence _s;
  float _maxHp = 10;
  int _critChance = 0;
};

}  // namespace ow::game
