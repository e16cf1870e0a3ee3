/*
 * Loads the per-level number tables of the player's skills and looks values up by skill and level.
 * Both the typed and the integer lookups go through GetLevelsByType, which alone decides which
 * table belongs to which skill.
 */
#include "game/digging/PlayerSkillsData.h"

#include "game/core/DataFile.h"

namespace ow::game {

void PlayerSkillsData::Load() { FillFrom(DataFile::Open(FILE_NAME)); }

void PlayerSkillsData::FillFrom(const DataFile& file) {
  prices = file.Read<std::vector<int>>("prices", {});
  luck = file.Read<std::vector<int>>("luck", {});
  crit = file.Read<std::vector<int>>("crit", {});
  goldRush = file.Read<std::vector<int>>("goldRush", {});
  luckyMerge = file.Read<std::vector<int>>("luckyMerge", {});
  coinsMiner = file.Read<std::vector<int>>("coinsMiner", {});
}

// Levels index the table from 0, and one outside it yields 0: with {5, 10, 15}, level 2 gives 15
// and level 3 gives 0.
int PlayerSkillsData::GetValueByType(SkillType skillType, int level) const {
  const std::vector<int>& table = GetLevelsByType(skillType);
  if (level < 0 || static_cast<std::size_t>(level) >= table.size()) return 0;
  return table[static_cast<std::size_t>(level)];
}

const std::vector<int>& PlayerSkillsData::GetLevelsByType(SkillType skillType) const {
  switch (skillType) {
    case SkillType::LuckyPickaxe:
      return luck;
    case SkillType::Crit:
      return crit;
    case SkillType::GoldRush:
      return goldRush;
    case SkillType::LuckyMerge:
      return luckyMerge;
    // Any value not named above, even an unknown number cast by GetLevelsById, reads coinsMiner.
    default:
      return coinsMiner;
  }
}

const std::vector<int>& PlayerSkillsData::GetLevelsById(int intSkillType) const {
  return GetLevelsByType(static_cast<SkillType>(intSkillType));
}

}  // namespace ow::game
