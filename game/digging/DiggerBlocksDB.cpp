/*
 * Reads block records from the data file into a list and answers lookups by id from a map built
 * out of it, so a change to the list shows only after RebuildDB.
 */
#include "game/digging/DiggerBlocksDB.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/DataFile.h"

namespace ow::game {

void DiggerBlocksDB::Load() {
  FillFrom(DataFile::Open(FILE_NAME));
  RebuildDB();
}

void DiggerBlocksDB::FillFrom(const DataFile& file) {
  data.clear();
  std::size_t count = file.IsLoaded() ? file.Count("blocks") : 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::string at = Format("blocks[{0}].", i);
    BlockData b;
    b.id = file.Read<int>(at + "id", 0);
    b.hp = file.Read<int>(at + "hp", 0);
    b.dmg = file.Read<int>(at + "dmg", 0);
    b.reward = file.Read<int>(at + "reward", 0);
    b.name = file.ReadOptional<std::string>(at + "name", "");
    b.color = file.ReadOptional<Color>(at + "color", Color::White());
    data.push_back(std::move(b));
  }
}

void DiggerBlocksDB::RebuildDB() {
  _cache.clear();
  _reported.clear();
  // A later record with the same id replaces the earlier one.
  for (const BlockData& b : data) _cache[b.id] = b;
}

BlockData DiggerBlocksDB::Get(int id) const {
  if (id <= 0) return BlockData{};
  if (auto it = _cache.find(id); it != _cache.end()) return it->second;
  // The insert succeeds once per id, so a missing block is logged on its first lookup and not
  // again until RebuildDB clears the set.
  if (_reported.insert(id).second) Log::Error("DiggerBlocksDB: no block with id {0}; using a stand-in block", id);
  return BlockData{id, 1, 0, 0, "Unknown", Color(1, 0, 1, 1)};
}

}  // namespace ow::game
