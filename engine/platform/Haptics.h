#pragma once

#include <functional>

namespace ow {

// Short vibration pulses. Where SDL finds a haptic device that can rumble (a phone's
// vibrator, a gamepad) the pulse goes to it; everywhere else a pulse does nothing.
// Headless runs never open a device.
class Haptics {
 public:
  // Finds and opens the first device that can rumble; safe to call more than once.
  static void Initialize();
  static void Shutdown();
  static bool HasDevice();
  // One pulse of `milliseconds` (0 or below: nothing) at a strong, steady strength.
  static void Vibrate(int milliseconds);
  // Told of every pulse asked for, device or not: diagnostics and tests. Empty: none.
  static void SetObserver(std::function<void(int milliseconds)> observer);

  static constexpr float STRENGTH = 0.75f;
};

}  // namespace ow
