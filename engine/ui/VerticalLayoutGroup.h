#pragma once

#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace ow {

// Stacks the active children vertically in sibling order, `spacing` apart. Each keeps its
// height; with `childForceExpandWidth` each takes the whole inner width, else it keeps
// its own and lines up by the alignment.
class VerticalLayoutGroup final : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = false;

  void Rebuild() override;
  Vector2 ContentSize() const override;

 protected:
  void AppendSettings(std::vector<float>& out) const override;

 private:
  std::vector<RectTransform*> _children;
};

}  // namespace ow
