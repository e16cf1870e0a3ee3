#pragma once

#include <span>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/data/DataRule.h"
#include "game/catalogue/BlockData.h"

namespace ow {
class DataFile;
}  // namespace ow

namespace ow::game {

// The ore block catalogue, filled from assets/data/blocks.json.
class DiggerBlocksDB {
 public:
  static constexpr std::string_view FILE_NAME = "blocks.json";

  std::vector<BlockData> data;

  void Load();
  // `data` from the array "blocks" (fields id, hp, dmg, reward, name, color). A file
  // that did not load leaves the catalogue empty; every block then takes the stand-in
  // record below. A bad field takes its default from Rules() (docs/data-files.md); a
  // record without a valid id is skipped.
  void FillFrom(const DataFile& file);
  // What the file may hold (see DataRule).
  static std::span<const DataRule> Rules();

  void RebuildDB();
  // Ids of 0 or below give the empty record (all zeros). A positive id without a record
  // gives a stand-in {id, hp 1, dmg 0, reward 0, magenta}, so a level still plays and
  // the hole in the data shows; one error line per id and rebuild says so.
  BlockData Get(int id) const;

 private:
  std::unordered_map<int, BlockData> _cache;
  mutable std::unordered_set<int> _reported;  // ids already named in an error line
};

}  // namespace ow::game
