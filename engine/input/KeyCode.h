#pragma once

namespace ow {

// The keys the game reads. Keys are matched by their position on the keyboard (scan
// code), so WASD sits under the left hand on every layout. The phone's back button
// arrives as Escape.
enum class KeyCode {
  None,
  Escape,
  Space,
  Return,
  Backspace,
  Tab,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  A,
  D,
  S,
  W,
  Count
};

}  // namespace ow
