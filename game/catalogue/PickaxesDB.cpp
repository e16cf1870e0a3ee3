/*
 * Turns the pickaxe file into a list of records and answers lookups by id. Load opens the file
 * under RULES, FillFrom rebuilds the list, and RebuildDB derives the id map and the largest id
 * from it. Get reads only those two, so a changed list needs RebuildDB before lookups see it.
 */
#include "game/catalogue/PickaxesDB.h"

#include "engine/data/DataFile.h"

namespace ow::game {

namespace {
// Coins and hit points stay far enough below the int limit that sums over a level and
// a session cannot overflow.
constexpr DataRule RULES[] = {
    {.field = "pickaxes", .type = DataType::List, .maxLength = 1000},
    {.field = "pickaxes[].id", .type = DataType::Int, .min = 1, .max = 1000, .defaultValue = 0},
    {.field = "pickaxes[].hp", .type = DataType::Int, .min = 1, .max = 1e9, .defaultValue = 1},
    {.field = "pickaxes[].dmg", .type = DataType::Int, .min = 0, .max = 1e9, .defaultValue = 1},
    {.field = "pickaxes[].discoverReward", .type = DataType::Int, .min = 0, .max = 1e7, .defaultValue = 0},
    {.field = "pickaxes[].name", .type = DataType::Text, .maxLength = 64, .optional = true},
    {.field = "pickaxes[].color", .type = DataType::Color, .defaultText = "#FFFFFF", .optional = true},
};
}  // namespace

std::span<const DataRule> PickaxesDB::Rules() { return RULES; }

void PickaxesDB::Load() {
  FillFrom(DataFile::Open(FILE_NAME, RULES));
  RebuildDB();
}

void PickaxesDB::FillFrom(const DataFile& file) {
  data.clear();
  std::size_t count = file.Size("pickaxes");
  for (std::size_t i = 0; i < count; ++i) {
    PickaxeData p;
    // An id outside 1..1000 takes the rule's default 0, which no valid record can have.
    p.id = file.Int("pickaxes[].id", i);
    if (p.id == 0) continue;  // reported; a record without an id cannot be found
    p.hp = file.Int("pickaxes[].hp", i);
    p.dmg = file.Int("pickaxes[].dmg", i);
    p.discoverReward = file.Int("pickaxes[].discoverReward", i);
    p.name = file.Text("pickaxes[].name", i);
    p.color = file.ColorValue("pickaxes[].color", i);
    data.push_back(std::move(p));
  }
  if (data.empty()) data.push_back(PickaxeData{1, 10, 1, 0, "Pickaxe", Color::White()});
}

void PickaxesDB::RebuildDB() {
  _cache.clear();
  _maxId = -1;
  for (const PickaxeData& p : data) {
    // With duplicate ids the later record wins here, while the list keeps both.
    _cache[p.id] = p;
    if (p.id > _maxId) _maxId = p.id;
  }
}

PickaxeData PickaxesDB::Get(int id) const {
  if (id <= 0 || id > _maxId) id = _maxId;
  // With ids 1, 2 and 5, Get(4) probes 4, 3, 2 and returns tier 2; Get(9) starts at 5.
  for (int probe = id; probe > 0; --probe) {
    if (auto it = _cache.find(probe); it != _cache.end()) return it->second;
  }
  return PickaxeData{};
}

}  // namespace ow::game
