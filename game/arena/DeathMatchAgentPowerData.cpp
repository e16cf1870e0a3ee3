/*
 * Blends from min to max by the level's share of `maxPower`: without a curve, level 20 of 100
 * turns the range 4.5 to 7 into 5.
 */
#include "game/arena/DeathMatchAgentPowerData.h"

#include <algorithm>

namespace ow::game {

float DeathMatchAgentPowerData::GetValueByPower(float min, float max, const std::optional<AnimationCurve>& curve,
                                                int power) const {
  float t = std::min(static_cast<float>(power) / static_cast<float>(maxPower), 1.0f);
  // The share is capped first, so the curve is never read beyond 1.
  if (curve) t = curve->Evaluate(t);
  return min + (max - min) * t;
}

}  // namespace ow::game
