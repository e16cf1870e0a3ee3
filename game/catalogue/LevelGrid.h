#pragma once

#include <cstddef>
#include <vector>

namespace ow::game {

// Block ids of one level, row 0 on top (the first line of its file); 0 is an empty cell.
struct LevelGrid {
  int width = 0;
  int height = 0;
  std::vector<int> cells;  // row-major, width × height

  int At(int row, int column) const {
    if (row < 0 || row >= height || column < 0 || column >= width) return 0;
    return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)];
  }
};

}  // namespace ow::game
