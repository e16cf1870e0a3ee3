#pragma once

#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/DataRule.h"
#include "game/catalogue/PickaxeData.h"

namespace ow {
class DataFile;
}  // namespace ow

namespace ow::game {

// The pickaxe catalogue, filled from assets/data/pickaxes.json. Ids run 1.._maxId.
class PickaxesDB {
 public:
  static constexpr std::string_view FILE_NAME = "pickaxes.json";

  std::vector<PickaxeData> data;

  // Fills `data` from the file (see FillFrom) and indexes it.
  void Load();
  // `data` from the array "pickaxes" (fields id, hp, dmg, discoverReward, name, color).
  // When the file did not load or holds no record, `data` is the single fallback tier
  // {id 1, hp 10, dmg 1, discoverReward 0} so the board and the wheel still work. A bad
  // field takes its default from Rules() (docs/data-files.md); a record without a valid
  // id is skipped.
  void FillFrom(const DataFile& file);
  // What the file may hold (see DataRule).
  static std::span<const DataRule> Rules();

  void RebuildDB();
  // Ids of 0 or below, or above the largest id, give the largest id's record. An id
  // inside the range that has no record (a gap in the data) gives the nearest lower tier,
  // or an empty record (all zeros) when there is none.
  PickaxeData Get(int id) const;
  int GetMaxId() const { return _maxId; }
  // The id a new pickaxe of `id` gets: itself inside 1.._maxId, else _maxId (the tier
  // Get answers with), so nothing past the top of the catalogue is ever stored. Unchanged
  // while the catalogue is empty.
  int ClampId(int id) const { return _maxId < 1 || (id >= 1 && id <= _maxId) ? id : _maxId; }

 private:
  std::unordered_map<int, PickaxeData> _cache;
  int _maxId = -1;
};

}  // namespace ow::game
