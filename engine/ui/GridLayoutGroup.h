#pragma once

#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace ow {

// Lays the active children out in rows of `cellSize` cells, `spacing` apart, left to
// right and top to bottom. `columns` fixes the row length; 0 fits as many as the inner
// width holds (at least one).
class GridLayoutGroup final : public LayoutGroup {
 public:
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  int columns = 0;

  int ColumnCount() const;
  void Rebuild() override;
  Vector2 ContentSize() const override;

 protected:
  void AppendSettings(std::vector<float>& out) const override;

 private:
  std::vector<RectTransform*> _children;
};

}  // namespace ow
