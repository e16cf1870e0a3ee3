/*
 * Computes a grid's size and places its children in equal cells. ContentSize and Rebuild both take
 * the row length from ColumnCount, so the reported size and the placement agree.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace ow {

int GridLayoutGroup::ColumnCount() const {
  if (columns > 0) return columns;
  const float step = cellSize.x + spacing.x;
  if (step <= 0) return 1;
  // A row of n cells has n - 1 gaps, so one spacing is added to the width before dividing: 320
  // wide, cells of 100 and spacing 10 give 330 / 110 = 3.
  return std::max(1, static_cast<int>(std::floor((InnerSize().x + spacing.x) / step)));
}

Vector2 GridLayoutGroup::ContentSize() const {
  std::vector<RectTransform*> children;
  ActiveChildren(children);
  const int count = static_cast<int>(children.size());
  const int perRow = ColumnCount();
  const int used = std::min(count, perRow);
  // Rounds up, so 7 children in rows of 3 need 9 / 3 = 3 rows; no children give 0 rows.
  const int rows = (count + perRow - 1) / perRow;
  const auto gaps = [](int n) { return static_cast<float>(std::max(0, n - 1)); };
  return {static_cast<float>(used) * cellSize.x + gaps(used) * spacing.x + padding.left + padding.right,
          static_cast<float>(rows) * cellSize.y + gaps(rows) * spacing.y + padding.top + padding.bottom};
}

void GridLayoutGroup::Rebuild() {
  ActiveChildren(_children);
  const Vector2 content = ContentSize();
  // BlockOffset is given the bare block of cells, so the padding ContentSize added comes off
  // again.
  const Vector2 start =
      BlockOffset({content.x - padding.left - padding.right, content.y - padding.top - padding.bottom});
  const int perRow = ColumnCount();
  for (size_t i = 0; i < _children.size(); ++i) {
    const int index = static_cast<int>(i);
    const int rowIndex = index / perRow;
    const auto column = static_cast<float>(index % perRow);
    const auto row = static_cast<float>(rowIndex);
    Place(*_children[i], {start.x + column * (cellSize.x + spacing.x), start.y + row * (cellSize.y + spacing.y)},
          cellSize);
  }
}

void GridLayoutGroup::AppendSettings(std::vector<float>& out) const {
  out.insert(out.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(columns)});
}

}  // namespace ow
