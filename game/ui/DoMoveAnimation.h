#pragma once

#include "game/ui/DoAnimation.h"

namespace ow::game {

// Moves the local position from startValue to targetValue.
class DoMoveAnimation final : public DoAnimation {
 public:
  void DoAnimate() override;
};

}  // namespace ow::game
