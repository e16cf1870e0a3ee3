#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace ow {

// Stacks the active children vertically in sibling order, `spacing` apart. Each keeps its
// height; with `childForceExpandWidth` each takes the whole inner width, else it keeps
// its own and lines up by the alignment.
class VerticalLayoutGroup final : public LinearLayoutGroup {
 public:
  bool childForceExpandWidth = false;

  VerticalLayoutGroup() : LinearLayoutGroup(false) {}

 protected:
  bool ExpandsAcross() const override { return childForceExpandWidth; }
};

}  // namespace ow
