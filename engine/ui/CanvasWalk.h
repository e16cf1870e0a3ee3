#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace ow {

class Graphic;
class Graphics;
class UICanvas;

// One walk over a canvas's tree in drawing order: parents before children, children in
// sibling order, so later siblings draw on top and are hit first. Inactive objects and
// disabled graphics are left out; canvas groups and masks are applied on the way down.
class CanvasWalk {
 public:
  struct Node {
    Graphic* graphic = nullptr;
    float groupAlpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;  // screen pixels, origin bottom left
  };

  static void Collect(UICanvas& canvas, std::vector<Node>& out);
  // Draws the canvas through `graphics`, clipping masked parts with SetClipRect.
  static void Draw(UICanvas& canvas, Graphics& graphics);
  // The topmost raycast target under a screen point over all active canvases, or null.
  static Graphic* Raycast(Vector2 screen);
  // A screen rect (origin bottom left) as output pixels (origin top left).
  static Rect ToOutput(const Graphics& graphics, Rect screen);
};

}  // namespace ow
