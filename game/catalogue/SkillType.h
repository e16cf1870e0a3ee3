#pragma once

namespace ow::game {

// The upgradable skills. The values are fixed: they index the profile's upgrade list.
enum class SkillType {
  LuckyPickaxe = 0,  // percent chance that a bought pickaxe arrives as a gift box
  Crit = 1,          // percent chance that a hit is critical
  GoldRush = 2,      // percent chance that a destroyed block pays double
  LuckyMerge = 3,    // percent chance that a merge skips a level
  CoinsMiner = 4,    // offline income, a tenth of a coin per second
};

}  // namespace ow::game
