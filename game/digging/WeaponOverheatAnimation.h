#pragma once

#include "game/core/events/AnimationCurve.h"

namespace ow {
class Renderer;
}

namespace ow::game {

// The wear colouring of a pickaxe: a data asset whose curve on 0 (fresh) .. 1 (worn out)
// gives the green and blue channels, so a pickaxe reddens as it wears.
class WeaponOverheatAnimation {
 public:
  AnimationCurve overheatCurve = AnimationCurve::Linear(0, 1, 1, 0);

  // Writes (1, v, v, 1) as "_MainColor" into the renderer's own material. A `maxHP` of 0
  // or below counts as worn out.
  void UpdateWeapon(float currentHP, float maxHP, Renderer* weaponRenderer) const;
  float WearValue(float currentHP, float maxHP) const;
};

}  // namespace ow::game
