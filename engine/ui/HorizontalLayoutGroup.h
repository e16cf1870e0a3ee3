#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace ow {

// Stacks the active children horizontally in sibling order, `spacing` apart. Each keeps its
// width; with `childForceExpandHeight` each takes the whole inner height, else it keeps
// its own and lines up by the alignment.
class HorizontalLayoutGroup final : public LinearLayoutGroup {
 public:
  bool childForceExpandHeight = false;

  HorizontalLayoutGroup() : LinearLayoutGroup(true) {}

 protected:
  bool ExpandsAcross() const override { return childForceExpandHeight; }
};

}  // namespace ow
