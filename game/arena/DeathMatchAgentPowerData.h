#pragma once

#include <optional>

#include "game/core/events/AnimationCurve.h"

namespace ow::game {

// How an arena agent's level sets its speed and sight: both grow in a straight line (or
// along an optional curve) from level 0 to `maxPower`, and stay there above it.
class DeathMatchAgentPowerData {
 public:
  int maxPower = 100;
  bool changeSpeed = false;
  float minSpeed = 4.5f;
  float maxSpeed = 7;
  std::optional<AnimationCurve> speedCurve;
  int levelupExp = 7;
  int maxLevel = 20;
  float minFOVRadius = 10;
  float maxFOVRadius = 100;
  std::optional<AnimationCurve> fovCurve;

  int GetLevelupExp() const { return levelupExp; }
  int GetMaxLevel() const { return maxLevel; }
  bool ChangeSpeed() const { return changeSpeed; }
  float GetSpeedByPower(int power) const { return GetValueByPower(minSpeed, maxSpeed, speedCurve, power); }
  float GetFOVRadiusByPower(int power) const { return GetValueByPower(minFOVRadius, maxFOVRadius, fovCurve, power); }
  float GetValueByPower(float min, float max, const std::optional<AnimationCurve>& curve, int power) const;
};

}  // namespace ow::game
