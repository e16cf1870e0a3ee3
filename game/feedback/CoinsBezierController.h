#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/ui/BezierAnimation.h"

namespace ow {
class GameObject;
}

namespace ow::game {

// A list of coin flights kept for scenes that name one; it has no behaviour of its own
// (CoinsEffect flies the coins).
class CoinsBezierController final : public Component {
 public:
  struct Coin {
    BezierAnimation animation;
    Ref<GameObject> coin;
    Vector3 targetPos{};
    float delayTime = 0;
  };
  std::vector<Coin> coins;
};

}  // namespace ow::game
