/*
 * Turns hit points into a wear share and the curve's answer into a material colour.
 */
#include "game/digging/WeaponOverheatAnimation.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace ow::game {

float WeaponOverheatAnimation::WearValue(float currentHP, float maxHP) const {
  // With 3 of 10 hit points left wear is 0.7, which the default curve turns into 0.3.
  float wear = maxHP > 0 ? 1.0f - std::max(currentHP, 0.0f) / maxHP : 1.0f;
  return overheatCurve.Evaluate(std::clamp(wear, 0.0f, 1.0f));
}

void WeaponOverheatAnimation::UpdateWeapon(float currentHP, float maxHP, Renderer* weaponRenderer) const {
  if (!weaponRenderer) return;
  float v = WearValue(currentHP, maxHP);
  weaponRenderer->GetMaterial().SetColor("_MainColor", Color{1, v, v, 1});
}

}  // namespace ow::game
