/*
 * Loads the price table and five skill tables, then picks a table by skill and a value by level.
 * FillFrom replaces all six tables at once, and both lookups go through GetLevelsByType, so the
 * mapping from skill to table stands in one place.
 */
#include "game/catalogue/PlayerSkillsData.h"

#include "engine/data/DataFile.h"

namespace ow::game {

namespace {
// Tables are read by upgrade level 0..MAX_UPGRADE_LEVEL; entries past that are never
// used. The four chances are percents.
constexpr DataRule RULES[] = {
    {.field = "prices", .type = DataType::Ints, .min = 0, .max = 1e7, .maxLength = PlayerSkillsData::MAX_TABLE_LENGTH},
    {.field = "luck", .type = DataType::Ints, .min = 0, .max = 100, .maxLength = PlayerSkillsData::MAX_TABLE_LENGTH},
    {.field = "crit", .type = DataType::Ints, .min = 0, .max = 100, .maxLength = PlayerSkillsData::MAX_TABLE_LENGTH},
    {.field = "goldRush",
     .type = DataType::Ints,
     .min = 0,
     .max = 100,
     .maxLength = PlayerSkillsData::MAX_TABLE_LENGTH},
    {.field = "luckyMerge",
     .type = DataType::Ints,
     .min = 0,
     .max = 100,
     .maxLength = PlayerSkillsData::MAX_TABLE_LENGTH},
    {.field = "coinsMiner",
     .type = DataType::Ints,
     .min = 0,
     .max = 1e6,
     .maxLength = PlayerSkillsData::MAX_TABLE_LENGTH},
};
}  // namespace

std::span<const DataRule> PlayerSkillsData::Rules() { return RULES; }

void PlayerSkillsData::Load() { FillFrom(DataFile::Open(FILE_NAME, RULES)); }

void PlayerSkillsData::FillFrom(const DataFile& file) {
  prices = file.Ints("prices");
  luck = file.Ints("luck");
  crit = file.Ints("crit");
  goldRush = file.Ints("goldRush");
  luckyMerge = file.Ints("luckyMerge");
  coinsMiner = file.Ints("coinsMiner");
}

// With a table of 0, 5, 10, level 2 gives 10, while levels 3 and -1 give 0. The sign is tested
// first, so only a non-negative level is cast to the unsigned index.
int PlayerSkillsData::GetValueByType(SkillType skillType, int level) const {
  const std::vector<int>& table = GetLevelsByType(skillType);
  if (level < 0 || static_cast<std::size_t>(level) >= table.size()) return 0;
  return table[static_cast<std::size_t>(level)];
}

// Returns the member itself, not a copy, so a later FillFrom changes what a held reference shows.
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
    // Takes CoinsMiner and any value outside the enum, so the function has a table to return for
    // every input.
    default:
      return coinsMiner;
  }
}

// The number is not range-checked: 1 gives crit, while 7 or -1 falls to the default case,
// coinsMiner.
const std::vector<int>& PlayerSkillsData::GetLevelsById(int intSkillType) const {
  return GetLevelsByType(static_cast<SkillType>(intSkillType));
}

}  // namespace ow::game
