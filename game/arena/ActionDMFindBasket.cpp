/*
 * Returns the owner's basket point only after presence, level and wall checks pass, and then
 * leaves it to chance when the basket has a goal.
 */
#include "game/arena/ActionDMFindBasket.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/arena/ArenaRays.h"
#include "game/arena/BasketsController.h"
#include "game/arena/DeathMatchAgent.h"

namespace ow::game {

GameObject* ActionDMFindBasket::FindTarget() {
  if (!basketsController || !_owner) return nullptr;
  ArenaBasket* basket = basketsController->GetBasket(_owner->GetAgentId());
  if (!basket || !basket->approachPoint) return nullptr;
  if (_owner->GetLevel() < basket->goalCount) return nullptr;
  GameObject* point = basket->approachPoint.Get();
  if (raycastWalls && ArenaRays::Blocked(_owner->GetTransform().Position(), point->GetTransform().Position(),
                                         ArenaRays::MaskOf(ArenaRays::WALL_LAYER)))
    return nullptr;
  // A goal of 0 settles the test before any random draw; otherwise a draw of 0.5 or more yields
  // the basket.
  if (basket->goalCount == 0 || Random::Value() >= 0.5f) return point;
  return nullptr;
}

}  // namespace ow::game
