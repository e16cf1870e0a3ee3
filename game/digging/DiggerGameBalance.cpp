#include "game/digging/DiggerGameBalance.h"

#include "engine/core/Format.h"
#include "game/core/DataFile.h"

namespace ow::game {

void DiggerGameBalance::Load() { FillFrom(DataFile::Open(FILE_NAME)); }

void DiggerGameBalance::FillFrom(const DataFile& file) {
  if (!file.IsLoaded()) return;
  maxWeaponId = file.Read<int>("maxWeaponId", maxWeaponId);
  maxWeaponPrice = file.Read<int>("maxWeaponPrice", maxWeaponPrice);
  rvWeaponId = file.Read<int>("rvWeaponId", rvWeaponId);
  cycledLevelIndex = file.Read<int>("cycledLevelIndex", cycledLevelIndex);
  levels.clear();
  std::size_t count = file.Count("levels");
  for (std::size_t i = 0; i < count; ++i) {
    std::string at = Format("levels[{0}].", i);
    LevelData level;
    level.source = file.ReadOptional<std::string>(at + "source", "");
    level.weaponId = file.ReadOptional<int>(at + "weaponId", 0);
    level.weaponPrice = file.ReadOptional<int>(at + "weaponPrice", 0);
    level.rvWeaponId = file.ReadOptional<int>(at + "rvWeaponId", 0);
    levels.push_back(std::move(level));
  }
}

const LevelData* DiggerGameBalance::LevelAt(int levelIndex) const {
  int i = levelIndex - 1;
  if (i < 0 || i >= static_cast<int>(levels.size())) return nullptr;
  return &levels[static_cast<std::size_t>(i)];
}

int DiggerGameBalance::GetWeaponId(int levelIndex) const {
  const LevelData* level = LevelAt(levelIndex);
  return level && level->weaponId != 0 ? level->weaponId : maxWeaponId;
}

int DiggerGameBalance::GetWeaponPrice(int levelIndex) const {
  const LevelData* level = LevelAt(levelIndex);
  return level && level->weaponPrice != 0 ? level->weaponPrice : maxWeaponPrice;
}

int DiggerGameBalance::GetRVWeaponId(int levelIndex) const {
  const LevelData* level = LevelAt(levelIndex);
  return level && level->rvWeaponId != 0 ? level->rvWeaponId : rvWeaponId;
}

}  // namespace ow::game
