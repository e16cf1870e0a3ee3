#pragma once

#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace ow {

// The base of the horizontal and vertical groups: stacks the active children in sibling
// order along one axis, `spacing` apart, each keeping its size along it. Across, each
// takes the whole inner size when the group expands its children, else it keeps its own
// and lines up by the alignment.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;

  void Rebuild() override;
  Vector2 ContentSize() const override;

 protected:
  explicit LinearLayoutGroup(bool horizontal) : _horizontal(horizontal) {}
  // Whether every child takes the whole inner size across the axis.
  virtual bool ExpandsAcross() const = 0;
  void AppendSettings(std::vector<float>& out) const override;

 private:
  bool _horizontal;
  std::vector<RectTransform*> _children;
};

}  // namespace ow
