/*
 * Turns a unit level into parameter values, an upgrade price or a mover's speed, all read from the
 * levels table.
 */
#include "game/arena/UnitLevelups.h"

#include <algorithm>

#include "game/arena/AgentMover.h"

namespace ow::game {

void UnitLevelups::GetUnitParameters(std::map<UnitParameterType, float>& parameters, int unitLevel) const {
  parameters[UnitParameterType::SpeedPowerupDuration] = startSpeed;
  // With 3 entries, level 1 applies none, level 9 all 3 and level 0 none.
  int count = std::clamp(unitLevel - 1, 0, static_cast<int>(levels.size()));
  for (int i = 0; i < count; ++i) {
    const UnitParameter& p = levels[static_cast<size_t>(i)].parameter;
    parameters[p.type] = p.value;
  }
}

int UnitLevelups::GetUnitUpgradePrice(int unitLevel) const {
  // Reads the entry the next level adds; the top level has none and gives 0.
  if (unitLevel < 1 || unitLevel > static_cast<int>(levels.size())) return 0;
  return levels[static_cast<size_t>(unitLevel - 1)].price;
}

void UnitLevelups::ApplyLevel(AgentMover& unit, int unitLevel) const {
  std::map<UnitParameterType, float> parameters;
  GetUnitParameters(parameters, unitLevel);
  unit.speed = parameters[UnitParameterType::SpeedPowerupDuration];
}

}  // namespace ow::game
