#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace ow {

// What a pointer event handler is told. Positions are screen pixels, origin bottom left.
struct PointerEventData {
  int pointerId = 0;  // 0: the primary pointer (left mouse button or first finger)
  Vector2 position;
  Vector2 pressPosition;  // where the current press went down
  Vector2 delta;          // movement since the last frame
  Vector2 scrollDelta;    // wheel notches this frame (y away from the player)
  bool dragging = false;
  // False once the press turned into a drag: its release then clicks nothing.
  bool eligibleForClick = false;
  // A potential-drag handler may clear this so dragging starts with the first movement.
  bool useDragThreshold = true;
  Ref<GameObject> pointerPress;  // the object that took the press
  Ref<GameObject> pointerDrag;   // the object that drags with it
  Ref<GameObject> pointerEnter;  // the object under the pointer (the topmost raycast target)
  bool used = false;
};

}  // namespace ow
