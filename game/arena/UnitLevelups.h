#pragma once

#include <map>
#include <vector>

namespace ow::game {

class AgentMover;

enum class UnitParameterType { SpeedPowerupDuration = 0, MagnetDuration = 1 };

struct UnitParameter {
  UnitParameterType type = UnitParameterType::SpeedPowerupDuration;
  float value = 0;
};

struct UnitParameterLevel {
  int price = 0;
  UnitParameter parameter;
};

// A unit's upgrade table: level L takes the start values, then the first L - 1 entries
// in order (later ones override earlier ones of the same type).
class UnitLevelups {
 public:
  float startSpeed = 3;
  float startPickUpRadius = 0.5f;
  std::vector<UnitParameterLevel> levels;

  void GetUnitParameters(std::map<UnitParameterType, float>& parameters, int unitLevel) const;
  int GetUnitUpgradePrice(int unitLevel) const;
  int GetUnitMaxLevel() const { return static_cast<int>(levels.size()) + 1; }
  void ApplyLevel(AgentMover& unit, int unitLevel) const;
};

}  // namespace ow::game
