/*
 * Reads the pickaxe list from its data file and answers lookups by id. FillFrom fills `data`, but
 * Get reads only the index that RebuildDB makes, so a refill shows up after RebuildDB has run.
 */
#include "game/digging/PickaxesDB.h"

#include "engine/core/Format.h"
#include "game/core/DataFile.h"

namespace ow::game {

void PickaxesDB::Load() {
  FillFrom(DataFile::Open(FILE_NAME));
  RebuildDB();
}

void PickaxesDB::FillFrom(const DataFile& file) {
  data.clear();
  std::size_t count = file.IsLoaded() ? file.Count("pickaxes") : 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::string at = Format("pickaxes[{0}].", i);
    PickaxeData p;
    p.id = file.Read<int>(at + "id", 0);
    p.hp = file.Read<int>(at + "hp", 0);
    p.dmg = file.Read<int>(at + "dmg", 0);
    p.discoverReward = file.Read<int>(at + "discoverReward", 0);
    p.name = file.ReadOptional<std::string>(at + "name", "");
    p.color = file.ReadOptional<Color>(at + "color", Color::White());
    data.push_back(std::move(p));
  }
  // A missing or empty file still leaves one usable pickaxe, with id 1.
  if (data.empty()) data.push_back(PickaxeData{1, 10, 1, 0, "Pickaxe", Color::White()});
}

void PickaxesDB::RebuildDB() {
  _cache.clear();
  _maxId = -1;
  for (const PickaxeData& p : data) {
    // When an id occurs twice, the later entry wins.
    _cache[p.id] = p;
    if (p.id > _maxId) _maxId = p.id;
  }
}

// An id outside the range becomes the highest one, and a gap falls to the next lower id. With ids
// 1, 2 and 5, Get(4) gives 2 while Get(9) and Get(0) give 5.
PickaxeData PickaxesDB::Get(int id) const {
  if (id <= 0 || id > _maxId) id = _maxId;
  for (int probe = id; probe > 0; --probe) {
    if (auto it = _cache.find(probe); it != _cache.end()) return it->second;
  }
  return PickaxeData{};
}

}  // namespace ow::game
