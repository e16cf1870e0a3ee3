#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace ow {

// Bands along the screen's edges, in pixels.
struct ScreenInsets {
  float top = 0, bottom = 0, left = 0, right = 0;
  constexpr bool operator==(const ScreenInsets&) const = default;
};

// The output the game is shown on, in pixels (origin bottom left, y up).
class Screen {
 public:
  static int Width();
  static int Height();
  // The part of the screen clear of notches and rounded corners. On a desktop it is the
  // whole window; a port (or a test) sets it with SetSafeArea, or with SetSafeInsets,
  // which follow the window as it is resized (`--safe-area` simulates a phone's).
  static Rect SafeArea();
  static void SetSafeArea(std::optional<Rect> area);  // none: the whole screen
  static void SetSafeInsets(std::optional<ScreenInsets> insets);
  // The safe area narrowed about its centre to at most `maxAspect` (width over height):
  // where a portrait game is laid out on a tablet or a landscape window. 0: no limit.
  static Rect SafeFrame(float maxAspect);
  // The rectangle of `area` insets leave, never less than a pixel each way.
  static Rect Inset(Rect area, ScreenInsets insets);
};

}  // namespace ow
