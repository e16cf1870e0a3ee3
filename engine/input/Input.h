#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace ow {

// What the player does this frame, read by game code. The state is the one the running
// InputSystem built at the start of the frame; with no InputSystem everything reads as
// released and zero.
//
// Mouse buttons: 0 left (also the primary touch), 1 right, 2 middle. A press and a
// release inside one frame report both GetMouseButtonDown and GetMouseButtonUp that
// frame, and the button is not held.
//
// Axes:
//  - "Horizontal" (left/right arrows, A/D) and "Vertical" (up/down arrows, S/W), in -1..1.
//    GetAxis is smoothed the way game engines smooth keyboard axes: it moves towards the
//    pressed direction at SENSITIVITY per second, back to 0 at GRAVITY per second, and
//    snaps to 0 first when the direction reverses. GetAxisRaw is -1, 0 or 1 with no
//    smoothing. Opposite keys held together cancel to 0.
//  - "Mouse ScrollWheel": this frame's wheel movement, SCROLL_PER_NOTCH per notch,
//    positive away from the player (both GetAxis and GetAxisRaw).
// Any other axis name reads 0 after one error line per name.
class Input {
 public:
  static constexpr float SENSITIVITY = 3.0f;
  static constexpr float GRAVITY = 3.0f;
  static constexpr float SCROLL_PER_NOTCH = 0.1f;
  static constexpr int MOUSE_BUTTON_COUNT = 3;

  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // Pointer position in output pixels, origin at the bottom-left corner, y up.
  static Vector2 MousePosition();
  // Where `button` last went down, in the same pixels. On the frame it goes down this is
  // the pointer's place at the press, which a fast finger has already left by the frame's
  // end (MousePosition): whatever a press picks up is picked at this point.
  static Vector2 MouseDownPosition(int button);
  // Wheel notches this frame (x sideways, y away from the player).
  static Vector2 MouseScrollDelta();
  // True when SDL knows a touch device or a touch has been seen.
  static bool TouchSupported();

  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // True while any keyboard key is held, including keys without a KeyCode.
  static bool AnyKey();
  // The name the player's keyboard layout prints on the key at `key`'s position, which is
  // the key the game reads: "Z" for W on a French layout, "W" on a US one. A letter key
  // whose layout gives no Latin letter (Cyrillic, Arabic, Devanagari keyboards, which
  // print the Latin letters too) or no name at all (no video yet) is named as on a US
  // keyboard. Other keys are named as SDL names them ("Up", "Space").
  static std::string KeyName(KeyCode key);
};

}  // namespace ow
