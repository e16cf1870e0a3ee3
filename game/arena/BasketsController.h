#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace ow {
class GameObject;
}

namespace ow::game {

// One basket per agent: where the agent banks its level, and the level it must reach
// before banking (`goalCount`, 0 for no minimum).
struct ArenaBasket {
  int agentId = -1;
  int goalCount = 0;
  Ref<GameObject> approachPoint;  // where an agent steps to bank
  int points = 0;
};

class BasketsController {
 public:
  void AddBasket(const ArenaBasket& basket) { _baskets.push_back(basket); }
  // Nothing for an agent without a basket.
  ArenaBasket* GetBasket(int agentId);
  const std::vector<ArenaBasket>& Baskets() const { return _baskets; }
  void Clear() { _baskets.clear(); }

 private:
  std::vector<ArenaBasket> _baskets;
};

}  // namespace ow::game
