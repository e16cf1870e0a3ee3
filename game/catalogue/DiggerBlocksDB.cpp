/*
 * Reads block records into the public list `data` and answers lookups from a map built out of it.
 * Load runs the two steps in the order they need, FillFrom and then RebuildDB; a change made to
 * `data` directly shows in Get only after another RebuildDB. Get hands out copies, so a later
 * rebuild cannot invalidate what a caller holds.
 */
#include "game/catalogue/DiggerBlocksDB.h"

#include "engine/core/Log.h"
#include "engine/data/DataFile.h"

namespace ow::game {

namespace {
// Level grids name blocks "a" to "z", so ids run 1 to 26; a later record of an id
// replaces an earlier one, which allows some repeats.
constexpr DataRule RULES[] = {
    {.field = "blocks", .type = DataType::List, .maxLength = 256},
    {.field = "blocks[].id", .type = DataType::Int, .min = 1, .max = 26, .defaultValue = 0},
    {.field = "blocks[].hp", .type = DataType::Int, .min = 1, .max = 1e9, .defaultValue = 1},
    {.field = "blocks[].dmg", .type = DataType::Int, .min = 0, .max = 1e9, .defaultValue = 0},
    {.field = "blocks[].reward", .type = DataType::Int, .min = 0, .max = 1e7, .defaultValue = 0},
    {.field = "blocks[].name", .type = DataType::Text, .maxLength = 64, .optional = true},
    {.field = "blocks[].color", .type = DataType::Color, .defaultText = "#FFFFFF", .optional = true},
};
}  // namespace

std::span<const DataRule> DiggerBlocksDB::Rules() { return RULES; }

void DiggerBlocksDB::Load() {
  FillFrom(DataFile::Open(FILE_NAME, RULES));
  RebuildDB();
}

void DiggerBlocksDB::FillFrom(const DataFile& file) {
  data.clear();
  std::size_t count = file.Size("blocks");
  for (std::size_t i = 0; i < count; ++i) {
    BlockData b;
    b.id = file.Int("blocks[].id", i);
    // The default of 0 lies outside the rule's range of 1 to 26, so it cannot be confused with a
    // valid id.
    if (b.id == 0) continue;  // reported; a record without an id cannot be found
    b.hp = file.Int("blocks[].hp", i);
    b.dmg = file.Int("blocks[].dmg", i);
    b.reward = file.Int("blocks[].reward", i);
    b.name = file.Text("blocks[].name", i);
    b.color = file.ColorValue("blocks[].color", i);
    data.push_back(std::move(b));
  }
}

void DiggerBlocksDB::RebuildDB() {
  _cache.clear();
  _reported.clear();
  // Assigning through [] lets the last record of an id win; insert would keep the first.
  for (const BlockData& b : data) _cache[b.id] = b;
}

BlockData DiggerBlocksDB::Get(int id) const {
  if (id <= 0) return BlockData{};
  if (auto it = _cache.find(id); it != _cache.end()) return it->second;
  // insert reports true just for the first miss of an id since the last rebuild; this bookkeeping
  // is why the set is mutable in a const lookup.
  if (_reported.insert(id).second) Log::Error("DiggerBlocksDB: no block with id {0}; using a stand-in block", id);
  return BlockData{id, 1, 0, 0, "Unknown", Color(1, 0, 1, 1)};
}

}  // namespace ow::game
