/*
 * Looks baskets up by agent id; the returned pointer lasts only until the list changes.
 */
#include "game/arena/BasketsController.h"

namespace ow::game {

ArenaBasket* BasketsController::GetBasket(int agentId) {
  for (ArenaBasket& basket : _baskets)
    if (basket.agentId == agentId) return &basket;
  return nullptr;
}

}  // namespace ow::game
