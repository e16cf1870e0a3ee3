#pragma once

namespace ow::game {

// The script names of the fortune wheel: fortune.free_in (seconds until the free spin, 0
// when it is there), fortune.spins (the stored spin count) and fortune.state (the open
// scene's wheel screen: Idle, Ad, Spinning or Settling).
class FortuneWheelScriptNames {
 public:
  static void Register();
};

}  // namespace ow::game
