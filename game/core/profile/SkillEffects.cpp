/*
 * Turns a skill's level in the profile into its table value and rolls percent chances.
 */
#include "game/core/profile/SkillEffects.h"

#include "engine/core/Random.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/core/profile/PlayerData.h"

namespace ow::game {

int SkillEffects::LevelOf(const PlayerData& profile, int skillIndex) {
  return skillIndex >= 0 && static_cast<size_t>(skillIndex) < profile.Upgrades.size()
             ? profile.Upgrades[static_cast<size_t>(skillIndex)]
             : 0;
}

bool SkillEffects::RollPercent(int percent) {
  constexpr int HUNDRED = 100;
  // The draw gives 0 to 99, so 30 percent succeeds on the thirty values 0 to 29.
  return Random::Range(0, HUNDRED) < percent;
}

int SkillEffects::Value(SkillType skill) const { return _skills.GetValueByType(skill, Level(skill)); }

}  // namespace ow::game
