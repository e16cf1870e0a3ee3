/*
 * Checks how the skill levels in a profile become values from the skills table, and how a percent
 * roll behaves at and beyond its limits. SkillEffects keeps reading the profile it was built on,
 * so an edit made later shows through the same object.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/catalogue/PlayerSkillsData.h"
#include "game/core/profile/PlayerData.h"
#include "game/core/profile/SkillEffects.h"

namespace ow::game {
namespace {

TEST(SkillEffectsTest, ValuesAtTheProfilesLevels) {
  PlayerData profile;
  profile.Upgrades = {2, 0, 1};  // a short list: the last two skills read as level 0
  PlayerSkillsData skills;
  skills.luck = {0, 10, 20};
  skills.crit = {5, 15};
  skills.goldRush = {0, 40};
  skills.luckyMerge = {7};
  const SkillEffects effects(profile, skills);
  EXPECT_EQ(effects.Value(SkillType::LuckyPickaxe), 20);
  EXPECT_EQ(effects.Value(SkillType::Crit), 5);
  EXPECT_EQ(effects.Value(SkillType::GoldRush), 40);
  EXPECT_EQ(effects.Level(SkillType::LuckyMerge), 0);
  EXPECT_EQ(effects.Value(SkillType::LuckyMerge), 7);
  EXPECT_EQ(SkillEffects::LevelOf(profile, -1), 0);
  EXPECT_EQ(SkillEffects::LevelOf(profile, 5), 0);

  // A level past a skill's table gives nothing.
  profile.Upgrades = {3, 0, 0};
  // The luck table has indices 0 to 2, so level 3 is the first past its end.
  EXPECT_EQ(effects.Value(SkillType::LuckyPickaxe), 0);
}

TEST(SkillEffectsTest, PercentRollsAtTheEdges) {
  // A roll is random, so one pass could be luck; a thousand repeats make a wrong limit show.
  for (int i = 0; i < 1000; ++i) {
    EXPECT_FALSE(SkillEffects::RollPercent(0));
    EXPECT_FALSE(SkillEffects::RollPercent(-5));
    EXPECT_TRUE(SkillEffects::RollPercent(100));
    EXPECT_TRUE(SkillEffects::RollPercent(INT_MAX));
  }
}

}  // namespace
}  // namespace ow::game
