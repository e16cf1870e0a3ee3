#pragma once

#include <string>

namespace ow::game {

// One coin pack of the shop, as its data file configures it. `Name` and `Desc` are text
// keys the screen's builder shows on the pack; `Price` is the configured price text until
// the store's price replaces it.
struct ConsumableItem {
  std::string Name;
  std::string Id;
  std::string Desc;
  std::string Price;
  int reward = 0;
  // The pack wears the "best value" ribbon.
  bool bestValue = false;
};

}  // namespace ow::game
