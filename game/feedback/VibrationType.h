#pragma once

#include <cstdint>

namespace ow::game {

// The fixed haptic pulses; Vibrator holds their lengths.
enum class VibrationType : std::int32_t {
  BlockKill = 0,
  PickaxeKill = 1,
  Upgrade = 2,
};

}  // namespace ow::game
