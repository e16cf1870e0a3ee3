#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/data/DataRule.h"
#include "game/catalogue/SkillType.h"

namespace ow {
class DataFile;
}  // namespace ow

namespace ow::game {

// Skill value tables (one per skill, indexed by upgrade level, 0 = not upgraded) and the
// shared upgrade price table, filled from assets/data/skills.json.
class PlayerSkillsData {
 public:
  static constexpr std::string_view FILE_NAME = "skills.json";
  static constexpr int MAX_UPGRADES_COUNT = 5;
  static constexpr int MAX_UPGRADE_LEVEL = 10;
  // The most entries a table may hold (its levels 0 .. MAX_TABLE_LENGTH - 1).
  static constexpr int MAX_TABLE_LENGTH = 64;

  std::vector<int> prices;  // indexed by the level a skill is upgraded to
  std::vector<int> luck;
  std::vector<int> crit;
  std::vector<int> goldRush;
  std::vector<int> luckyMerge;
  std::vector<int> coinsMiner;

  void Load();
  // Arrays "prices", "luck", "crit", "goldRush", "luckyMerge", "coinsMiner". A missing
  // table is empty: that skill gives nothing and nothing can be bought. An entry outside
  // its range (Rules(), docs/data-files.md) reads as 0.
  void FillFrom(const DataFile& file);
  // What the file may hold (see DataRule).
  static std::span<const DataRule> Rules();

  // 0 when `level` is outside the skill's table.
  int GetValueByType(SkillType skillType, int level) const;
  const std::vector<int>& GetLevelsByType(SkillType skillType) const;
  const std::vector<int>& GetLevelsById(int intSkillType) const;

  const std::vector<int>& GetPrices() const { return prices; }
  const std::vector<int>& GetLuckLevels() const { return luck; }
  const std::vector<int>& GetCritLevels() const { return crit; }
  const std::vector<int>& GetGoldRushLevels() const { return goldRush; }
  const std::vector<int>& GetLuckyMergeLevels() const { return luckyMerge; }
  const std::vector<int>& GetCoinsMiner() const { return coinsMiner; }
};

}  // namespace ow::game
