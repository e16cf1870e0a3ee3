#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace ow {

// The output the game is shown on, in pixels (origin bottom left, y up).
class Screen {
 public:
  static int Width();
  static int Height();
  // The part of the screen clear of notches and rounded corners. On a desktop it is the
  // whole window; a port (or a test) sets it with SetSafeArea.
  static Rect SafeArea();
  static void SetSafeArea(std::optional<Rect> area);  // none: the whole screen
};

}  // namespace ow
