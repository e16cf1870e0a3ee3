/*
 * Scans the idle coins once, shrinking the accepted distance with each visible coin that is nearer
 * than the last.
 */
#include "game/arena/ActionDMFindCoin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/arena/ArenaRays.h"
#include "game/arena/CoinsController.h"

namespace ow::game {

GameObject* ActionDMFindCoin::FindTarget() {
  if (!coinsController || !self) return nullptr;
  Vector3 from = self->Position();
  std::uint32_t walls = ArenaRays::MaskOf(ArenaRays::WALL_LAYER);
  GameObject* best = nullptr;
  float bestDistance = FOVRadius;
  for (GameObject* coin : coinsController->IdleCoins()) {
    Vector3 at = coin->GetTransform().Position();
    float distance = Vector3::Distance(from, at);
    if (distance >= bestDistance) continue;
    // A coin behind a wall leaves bestDistance alone, so a farther one in plain view can still
    // win.
    if (raycastWalls && ArenaRays::Blocked(from, at, walls)) continue;
    best = coin;
    bestDistance = distance;
  }
  return best;
}

}  // namespace ow::game
