#pragma once

#include <array>

#include "game/feedback/VibrationType.h"

namespace ow::game {

// The game's haptic pulses, with their own on/off switch stored under "vibro" (on only
// when the stored value is exactly 1; absent: on). The first use loads the switch and
// opens the haptics device.
class Vibrator {
 public:
  static constexpr int BLOCK_KILL_MILLIS = 25;
  static constexpr int PICKAXE_KILL_MILLIS = 50;
  static constexpr int UPGRADE_MILLIS = 25;

  static void Init();
  static bool IsEnabled();
  // Sets the switch and stores it at once.
  static void Enable(bool value);
  // Writes "vibro" as 1 or 0 and flushes the store.
  static void SaveState();
  static void Vibrate(VibrationType vibrationType);
  // Straight to the device; the switch is not consulted.
  static void VibrateByMillis(int millis);

  // Forgets what Init loaded, as a fresh launch would: the next use reads the store again.
  // A new engine starts that way by itself.
  static void Reset();
};

}  // namespace ow::game
