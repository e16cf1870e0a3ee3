// Feeds arbitrary bytes to the level grid reader, as a hand-edited level file may hold
// anything: it must never crash, and every grid it gives must hold together.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "game/catalogue/LevelText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using ow::game::LevelText;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<LevelText::Problem> problems;
  const ow::game::LevelGrid grid = LevelText::Parse(text, &problems);
  const bool sized = grid.width >= 0 && grid.height >= 0 && grid.width <= LevelText::MAX_SIDE &&
                     grid.height <= LevelText::MAX_SIDE &&
                     grid.cells.size() == static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(grid.height);
  if (!sized) std::abort();
  for (int id : grid.cells)
    if (id < 0 || id > 26) std::abort();
  if (grid.height == 0 && problems.empty()) std::abort();  // an empty level is always reported
  return 0;
}
