#pragma once

#include <array>

#include "engine/core/EngineSystem.h"

namespace ow::game {

// The vibrator's switch and pulse lengths for as long as an engine runs, so a new launch
// (a restart, the next test) reads the stored switch again.
class VibratorState final : public EngineSystem {
 public:
  std::array<int, 3> timers{};
  bool enabled = true;
  bool inited = false;
};

}  // namespace ow::game
