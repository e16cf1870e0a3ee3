#pragma once

#include <span>
#include <vector>

#include "engine/data/DataRule.h"
#include "game/shop/ConsumableItem.h"

namespace ow {
class DataFile;
}

namespace ow::game {

// The coin packs the shop sells, in button order, from FILE_NAME (a data asset).
class ShopCatalogue {
 public:
  static constexpr const char* FILE_NAME = "shop.json";

  std::vector<ConsumableItem> items;

  // Reads FILE_NAME once; later calls keep what was read. A file that does not load
  // leaves the shop without packs. A pack with an empty id or a reward below 1 is one
  // error line and is left out; a repeated id is one error line and kept (a purchase of
  // that id pays the first pack with it).
  void Load();
  void FillFrom(const DataFile& file);
  static std::span<const DataRule> Rules();

 private:
  bool _loaded = false;
};

}  // namespace ow::game
