/*
 * Keeps the level list with its pickaxe offers and turns a level's text into a grid on request.
 * Load fills the numbers and file names first and then reads the level texts, which need those
 * names; parsing waits until GenerateLevelByIndex. Two ways of counting levels meet here: the grid
 * methods take a 0-based index and cycle past the end of the list, while the offer lookups take a
 * 1-based number and fall back to the defaults.
 */
#include "game/catalogue/DiggerGameBalance.h"

#include <algorithm>

#include "engine/core/AssetsFolder.h"
#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/data/DataFile.h"
#include "game/catalogue/LevelText.h"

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

// The empty test comes first because front() on an empty view is undefined. "a.txt" passes;
// "../a.txt", "sub/a.txt" and "C:a.txt" do not. A zero byte is refused because C-style file calls
// would end the path there.
bool DiggerGameBalance::IsPlainFileName(std::string_view source) {
  return !source.empty() && source.front() != '.' && source.find_first_of("/\\:") == std::string_view::npos &&
         source.find('\0') == std::string_view::npos;
}

void DiggerGameBalance::Load() {
  FillFrom(DataFile::Open(FILE_NAME, RULES));
  LoadLevelTexts(AssetsFolder::Current() + "/levels");
}

// Works on the levels already in the list, so FillFrom has to come first. Clearing both strings
// lets it run again, for another folder as well, without keeping an old text or error.
void DiggerGameBalance::LoadLevelTexts(const std::string& folder) {
  for (LevelData& level : levels) {
    level.text.clear();
    level.textError.clear();
    if (level.source.empty()) {
      level.textError = "the level names no file";
    } else if (!IsPlainFileName(level.source)) {
      level.textError = Format("\"{0}\" is not a file name in levels/", Excerpt(level.source));
    } else {
      switch (TextFile::Load(folder + "/" + level.source, MAX_LEVEL_BYTES, level.text)) {
        case TextFile::Result::Read:
          break;
        case TextFile::Result::Unreadable:
          level.textError = Format("levels/{0} cannot be read", Excerpt(level.source));
          break;
        case TextFile::Result::TooLarge:
          level.textError = Format("levels/{0} is larger than {1} bytes", Excerpt(level.source), MAX_LEVEL_BYTES);
          break;
      }
    }
    // Drops whatever a failed read left behind, so a level with a textError never has a partial
    // grid text.
    if (!level.textError.empty()) level.text.clear();
  }
}

int DiggerGameBalance::GetCycledLevelIndex(int index) const {
  const int n = GetTotalLevelsCount();
  if (n == 0) return -1;
  if (index < 0) return 0;
  if (index < n) return index;
  // The clamp keeps c at n - 1 or below, so n - c is at least 1 and the modulo cannot divide by
  // zero. The result stays within c to n - 1: with n = 10 and c = 3, index 12 gives 3 + (2 % 7) =
  // 5.
  const int c = std::clamp(cycledLevelIndex, 0, n - 1);
  return c + (index % n) % (n - c);
}

LevelGrid DiggerGameBalance::GenerateLevelByIndex(int index) {
  const int used = GetCycledLevelIndex(index);
  LevelGrid grid;
  if (used < 0) {
    Log::Error("DiggerGameBalance: the level list is empty; the level has no blocks");
  } else {
    const LevelData& level = levels[static_cast<std::size_t>(used)];
    std::vector<LevelText::Problem> problems;
    // A level whose file failed to load is parsed too: its empty text gives a grid without cells
    // and a "no lines" problem. That is why textError is tested first below, so that the log names
    // the cause and not its consequence.
    grid = LevelText::Parse(level.text, &problems);
    if (!level.textError.empty())
      Log::Error("DiggerGameBalance: level {0}: {1}; it has no blocks", used + 1, level.textError);
    else if (!problems.empty())
      Log::Error("DiggerGameBalance: {0}{1}:{2}: {3}{4}", sourceFolder, Excerpt(level.source), problems.front().line,
                 problems.front().message,
                 problems.size() > 1 ? Format(" (and {0} more problems)", problems.size() - 1) : std::string());
  }
  // Set on every path, so an empty list resets the size to 0 x 0 instead of keeping that of the
  // level generated before.
  _width = grid.width;
  _height = grid.height;
  return grid;
}

void DiggerGameBalance::FillFrom(const DataFile& file) {
  // Returns before levels.clear(), so a failed load also keeps the level list that was there.
  if (!file.IsLoaded()) return;
  maxWeaponId = file.Int("maxWeaponId");
  maxWeaponPrice = file.Int("maxWeaponPrice");
  rvWeaponId = file.Int("rvWeaponId");
  cycledLevelIndex = file.Int("cycledLevelIndex");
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

// The pointer leads into `levels` and holds only until that list changes; callers here use it at
// once. Number 1 is levels[0].
const LevelData* DiggerGameBalance::LevelAt(int levelIndex) const {
  // A stored level may be any int: compare before stepping to the index.
  if (levelIndex < 1 || levelIndex > static_cast<int>(levels.size())) return nullptr;
  return &levels[static_cast<std::size_t>(levelIndex - 1)];
}

// A missing level and a stored 0 both end at the default. With 10 levels, number 11 gives
// maxWeaponId here, although the grid lookup would cycle back to a listed level. The two lookups
// below follow the same pattern.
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
