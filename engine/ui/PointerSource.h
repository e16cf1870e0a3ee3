#pragma once

#include "engine/core/Math.h"

namespace ow {

// The primary pointer as the UI system reads it at the start of a frame.
struct PointerState {
  bool held = false;
  bool pressed = false;   // went down this frame
  bool released = false;  // went up this frame (a tap inside one frame has both)
  Vector2 position;       // screen pixels, origin bottom left
  Vector2 pressPosition;  // where it went down, when pressed: a fast finger is already at position
  Vector2 scrollDelta;    // wheel notches this frame
};

// Where the UI system gets the pointer from: the engine's input, or a test.
class PointerSource {
 public:
  PointerSource() = default;
  PointerSource(const PointerSource&) = delete;
  PointerSource& operator=(const PointerSource&) = delete;
  virtual ~PointerSource() = default;
  virtual PointerState Read() = 0;
};

}  // namespace ow
