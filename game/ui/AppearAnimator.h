#pragma once

#include "engine/core/Object.h"
#include "game/ui/TriggerAnimator.h"

namespace ow::game {

// One entry of a RandomObjectsAnimator: the state machine of a child object and the
// seconds left before it is told the current trigger (below 0: already told).
struct AppearAnimator {
  Ref<TriggerAnimator> animator;
  float delay = 0;
};

}  // namespace ow::game
