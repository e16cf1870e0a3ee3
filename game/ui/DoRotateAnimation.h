#pragma once

#include "game/ui/DoAnimation.h"

namespace ow::game {

// Turns the local Euler angles (degrees) from startValue to targetValue, the shortest way.
class DoRotateAnimation final : public DoAnimation {
 public:
  void DoAnimate() override;
};

}  // namespace ow::game
