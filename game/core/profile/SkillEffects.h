#pragma once

#include "game/catalogue/SkillType.h"

namespace ow::game {

class PlayerData;
class PlayerSkillsData;

// What a skill does for the player: its level in the profile and its value there in the
// skill tables. Every skill's value is a percent chance, rolled the same way wherever the
// skill acts (a merge, a purchase, a hit, a destroyed block).
class SkillEffects {
 public:
  SkillEffects(const PlayerData& profile, const PlayerSkillsData& skills) : _profile(profile), _skills(skills) {}

  // The level a skill is upgraded to; 0 for an index the profile does not hold.
  static int LevelOf(const PlayerData& profile, int skillIndex);
  static int LevelOf(const PlayerData& profile, SkillType skill) { return LevelOf(profile, static_cast<int>(skill)); }
  // True `percent` times in a hundred: 0 (or less) never, 100 (or more) always.
  static bool RollPercent(int percent);

  int Level(SkillType skill) const { return LevelOf(_profile, skill); }
  // The skill's table value at the player's level.
  int Value(SkillType skill) const;
  bool Roll(SkillType skill) const { return RollPercent(Value(skill)); }

 private:
  const PlayerData& _profile;
  const PlayerSkillsData& _skills;
};

}  // namespace ow::game
