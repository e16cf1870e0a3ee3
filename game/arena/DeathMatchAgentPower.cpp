/*
 * Turns experience into levels and applies the level to the body's speed, the search radii and the
 * magnet. GainExp feeds ChangeLevel, which clamps the level, switches the magnet and ends in
 * OnPowerChange. Limits and ranges come from the power data or, without it, from constant
 * defaults.
 */
#include "game/arena/DeathMatchAgentPower.h"

#include <cstdlib>

#include "game/arena/ActionDMFindEnemy.h"
#include "game/arena/ActionDMFindToy.h"
#include "game/arena/ActionDMWander.h"
#include "game/arena/AgentMover.h"
#include "game/arena/DeathMatchAgentPowerData.h"
#include "game/arena/UnitMagnetController.h"

namespace ow::game {

namespace {
const DeathMatchAgentPowerData& DataOrDefault(const DeathMatchAgentPowerData* data) {
  static const DeathMatchAgentPowerData DEFAULTS;  // constant defaults, never written
  return data ? *data : DEFAULTS;
}
}  // namespace

int DeathMatchAgentPower::GetLevelupExp() const { return DataOrDefault(powerData).GetLevelupExp(); }
int DeathMatchAgentPower::GetMaxLevel() const { return DataOrDefault(powerData).GetMaxLevel(); }

void DeathMatchAgentPower::OnPowerChange() {
  const DeathMatchAgentPowerData& data = DataOrDefault(powerData);
  if (data.ChangeSpeed() && moveableBody) moveableBody->speed = data.GetSpeedByPower(_currentLevel);
  float radius = data.GetFOVRadiusByPower(_currentLevel);
  if (actionDMFindEnemy) actionDMFindEnemy->SetRadius(radius);
  if (actionDMFindToy) actionDMFindToy->SetRadius(radius);
  if (actionWander) actionWander->SetRadius(radius);
}

void DeathMatchAgentPower::GainExp(int delta) {
  int levelupExp = GetLevelupExp();
  _currentExp += std::abs(delta);
  // A levelupExp of 0 is a configuration error: experience then only piles up.
  if (levelupExp <= 0) return;
  // With 7 experience to a level, 5 held and 10 gained make 15: two levels, and the remainder
  // below keeps 1.
  int levels = _currentExp / levelupExp;
  if (levels > 0) {
    _currentExp %= levelupExp;
    ChangeLevel(levels);
  }
}

void DeathMatchAgentPower::ChangeLevel(int delta) {
  int maxLevel = GetMaxLevel();
  int old = _currentLevel;
  int level = old + delta;
  if (level < 2) level = 1;
  // The magnet is activated only on leaving the maximum, so moves between lower levels don't touch
  // it; a change that ends at the maximum kills it, even if the level was there before.
  if (level >= maxLevel) {
    level = maxLevel;
    if (magnetController) magnetController->Kill();
  } else if (old == maxLevel && magnetController) {
    magnetController->Activate();
  }
  _currentLevel = level;
  OnPowerChange();
}

}  // namespace ow::game
