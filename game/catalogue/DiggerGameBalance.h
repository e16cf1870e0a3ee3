#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/DataRule.h"
#include "game/catalogue/LevelData.h"
#include "game/catalogue/LevelGrid.h"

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
  // Put before a level's source in log lines: where the sources are read from. Empty
  // when a source is a path of its own (a --level-file).
  std::string sourceFolder = "levels/";

  static constexpr std::size_t MAX_LEVEL_BYTES = 2u << 20;

  // The file, then every level's text from <assets>/levels (see LoadLevelTexts).
  void Load();
  // Fields "maxWeaponId", "maxWeaponPrice", "rvWeaponId", "cycledLevelIndex" and the array
  // "levels" (fields source, weaponId, weaponPrice, rvWeaponId; each optional, 0 or empty
  // when absent). A file that did not load keeps the values above; a bad field takes its
  // default from Rules() (docs/data-files.md), the same values.
  void FillFrom(const DataFile& file);
  // What the file may hold (see DataRule).
  static std::span<const DataRule> Rules();
  // Reads each level's `text` from <folder>/<source>. A level without a source, or
  // whose file cannot be read or is larger than MAX_LEVEL_BYTES, keeps an empty text
  // (a level of no blocks) and says why in `textError`, logged when it is laid out and
  // reported by the data check.
  void LoadLevelTexts(const std::string& folder);
  // A level's source is a file of the levels folder itself: no folders, no path that
  // climbs out of it, no hidden file.
  static bool IsPlainFileName(std::string_view source);

  // The 0-based index of the level list used for the 0-based level `index`: itself
  // inside the list, then the range from cycledLevelIndex to the end over and over. A
  // negative index is the first level. A cycledLevelIndex outside 0..N-1 (N = C leaves
  // no range to repeat) is clamped into it, so N = C repeats the last level. An empty
  // list gives -1.
  int GetCycledLevelIndex(int index) const;
  // The grid of the level used for `index` (see LevelText for the format and what a
  // malformed text gives); sets Width and Height. A malformed level logs one error line
  // naming its file and line; an empty list gives a 0 × 0 grid and one error line.
  LevelGrid GenerateLevelByIndex(int index);
  int Width() const { return _width; }
  int Height() const { return _height; }

  int GetTotalLevelsCount() const { return static_cast<int>(levels.size()); }
  // `levelIndex` is the 1-based level number; levels past the list get the defaults
  // (these lookups do not cycle).
  int GetWeaponId(int levelIndex) const;
  int GetWeaponPrice(int levelIndex) const;
  int GetRVWeaponId(int levelIndex) const;

 private:
  const LevelData* LevelAt(int levelIndex) const;

  int _width = 0;
  int _height = 0;
};

}  // namespace ow::game
