#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/data/DataRule.h"
#include "game/digging/LevelData.h"

namespace ow {
class DataFile;
}  // namespace ow

namespace ow::game {

// The level list and the per-level pickaxe offers, filled from assets/data/balance.json.
class DiggerGameBalance {
 public:
  static constexpr std::string_view FILE_NAME = "balance.json";

  int maxWeaponId = 4;        // pickaxe for levels past the list or with weaponId 0
  int maxWeaponPrice = 1500;  // price for levels past the list or with weaponPrice 0
  int rvWeaponId = 10;        // rewarded-video pickaxe past the list or with rvWeaponId 0
  std::vector<LevelData> levels;
  int cycledLevelIndex = 3;  // first 0-based level index of the range that repeats

  void Load();
  // Fields "maxWeaponId", "maxWeaponPrice", "rvWeaponId", "cycledLevelIndex" and the array
  // "levels" (fields source, weaponId, weaponPrice, rvWeaponId; each optional, 0 or empty
  // when absent). A file that did not load keeps the values above; a bad field takes its
  // default from Rules() (docs/data-files.md), the same values.
  void FillFrom(const DataFile& file);
  // What the file may hold (see DataRule).
  static std::span<const DataRule> Rules();

  int GetTotalLevelsCount() const { return static_cast<int>(levels.size()); }
  // `levelIndex` is the 1-based level number; levels past the list get the defaults
  // (these lookups do not cycle).
  int GetWeaponId(int levelIndex) const;
  int GetWeaponPrice(int levelIndex) const;
  int GetRVWeaponId(int levelIndex) const;

 private:
  const LevelData* LevelAt(int levelIndex) const;
};

}  // namespace ow::game
