#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "game/ui/BezierAnimation.h"

namespace ow {
class GameObject;
}

namespace ow::game {

// One pooled coin of a CoinsEffect and its flight.
struct CoinTweener {
  Ref<GameObject> coinO;
  BezierAnimation animation;
};

}  // namespace ow::game
