#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace ow {

class Graphic;
class RectTransform;

// The raycast targets of every active canvas, topmost first, as the canvas walk finds
// them (inactive objects, disabled graphics and groups that let the pointer through left
// out), with the masks above each. Collected once while the UI's objects stay the same:
// moves need no new walk, since hits and masks are tested where the rects are now.
class RaycastTargets {
 public:
  void Collect();
  // The topmost target under a screen point, or null.
  Graphic* Hit(Vector2 screen) const;

 private:
  struct Mask {
    RectTransform* rect;
    int parent;  // the mask above, or -1
  };
  struct Target {
    Graphic* graphic;
    int mask;  // the innermost mask over it, or -1
  };
  std::vector<Mask> _masks;
  std::vector<Target> _targets;
};

}  // namespace ow
