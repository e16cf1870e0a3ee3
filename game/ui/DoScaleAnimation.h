#pragma once

#include "game/ui/DoAnimation.h"

namespace ow::game {

// Scales the object locally from startValue to targetValue.
class DoScaleAnimation final : public DoAnimation {
 public:
  void DoAnimate() override;
};

}  // namespace ow::game
