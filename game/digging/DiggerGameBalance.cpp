/*
 * Turns the balance file into level records and answers which pickaxe and price a level offers.
 * The rule table is handed over when the file is opened, and the reads below name the same field
 * paths, so the two must stay in step. Lookups take a 1-based level number and fall back to the
 * shared values when the level is not listed or stores 0.
 */
#include "game/digging/DiggerGameBalance.h"

#include "engine/data/DataFile.h"

namespace ow::game {

namespace {
// Pickaxe ids as in pickaxes.json; 0 in a level means "the default above".
constexpr DataRule RULES[] = {
    {.field = "maxWeaponId", .type = DataType::Int, .min = 1, .max = 1000, .defaultValue = 4},
    {.field = "maxWeaponPrice", .type = DataType::Int, .min = 0, .max = 1e7, .defaultValue = 1500},
    {.field = "rvWeaponId", .type = DataType::Int, .min = 1, .max = 1000, .defaultValue = 10},
    {.field = "cycledLevelIndex", .type = DataType::Int, .min = 0, .max = 9999, .defaultValue = 3},
    {.field = "levels", .type = DataType::List, .maxLength = 10000},
    {.field = "levels[].source", .type = DataType::Text, .maxLength = 128, .optional = true},
    {.field = "levels[].weaponId", .type = DataType::Int, .min = 0, .max = 1000, .optional = true},
    {.field = "levels[].weaponPrice", .type = DataType::Int, .min = 0, .max = 1e7, .optional = true},
    {.field = "levels[].rvWeaponId", .type = DataType::Int, .min = 0, .max = 1000, .optional = true},
};
}  // namespace

std::span<const DataRule> DiggerGameBalance::Rules() { return RULES; }

void DiggerGameBalance::Load() { FillFrom(DataFile::Open(FILE_NAME, RULES)); }

void DiggerGameBalance::FillFrom(const DataFile& file) {
  // Returning before anything is touched keeps the earlier values and levels.
  if (!file.IsLoaded()) return;
  maxWeaponId = file.Int("maxWeaponId");
  maxWeaponPrice = file.Int("maxWeaponPrice");
  rvWeaponId = file.Int("rvWeaponId");
  cycledLevelIndex = file.Int("cycledLevelIndex");
  // A second load replaces the list instead of appending to it.
  levels.clear();
  std::size_t count = file.Size("levels");
  for (std::size_t i = 0; i < count; ++i) {
    LevelData level;
    level.source = file.Text("levels[].source", i);
    level.weaponId = file.Int("levels[].weaponId", i);
    level.weaponPrice = file.Int("levels[].weaponPrice", i);
    level.rvWeaponId = file.Int("levels[].rvWeaponId", i);
    levels.push_back(std::move(level));
  }
}

const LevelData* DiggerGameBalance::LevelAt(int levelIndex) const {
  // A stored level may be any int: compare before stepping to the index.
  if (levelIndex < 1 || levelIndex > static_cast<int>(levels.size())) return nullptr;
  // Level 1 is element 0. The pointer refers into the vector, so refilling the list invalidates
  // it.
  return &levels[static_cast<std::size_t>(levelIndex - 1)];
}

int DiggerGameBalance::GetWeaponId(int levelIndex) const {
  const LevelData* level = LevelAt(levelIndex);
  // With maxWeaponId 4, a level storing 7 gives 7 and one storing 0 gives 4.
  return level && level->weaponId != 0 ? level->weaponId : maxWeaponId;
}

int DiggerGameBalance::GetWeaponPrice(int levelIndex) const {
  const LevelData* level = LevelAt(levelIndex);
  // A stored price of 0 reads as unset, so it cannot make a pickaxe free while maxWeaponPrice is
  // above 0.
  return level && level->weaponPrice != 0 ? level->weaponPrice : maxWeaponPrice;
}

int DiggerGameBalance::GetRVWeaponId(int levelIndex) const {
  const LevelData* level = LevelAt(levelIndex);
  return level && level->rvWeaponId != 0 ? level->rvWeaponId : rvWeaponId;
}

}  // namespace ow::game
