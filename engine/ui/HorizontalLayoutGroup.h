#pragma once

#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace ow {

// Stacks the active children horizontally in sibling order, `spacing` apart. Each keeps its
// width; with `childForceExpandHeight` each takes the whole inner height, else it keeps
// its own and lines up by the alignment.
class HorizontalLayoutGroup final : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandHeight = false;

  void Rebuild() override;
  Vector2 ContentSize() const override;

 protected:
  void AppendSettings(std::vector<float>& out) const override;

 private:
  std::vector<RectTransform*> _children;
};

}  // namespace ow
