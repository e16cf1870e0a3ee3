/*
 * Moves one marker object to a random spot that passes the ground and wall checks. Create must run
 * first, and since each search returns that same object, a caller still holding it sees it move.
 */
#include "game/arena/ActionDMWander.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/arena/ArenaRays.h"

namespace ow::game {

void ActionDMWander::Create(Transform& bot) {
  self = &bot;
  _wanderTarget = GameObject::Create(bot.GetGameObject().Name() + "_wander");
}

GameObject* ActionDMWander::FindTarget() {
  if (!self || !_wanderTarget) return nullptr;
  Transform& point = _wanderTarget->GetTransform();
  Vector3 from = self->Position();
  point.SetPosition(from);
  std::uint32_t ground = ArenaRays::MaskOf(ArenaRays::GROUND_LAYER);
  std::uint32_t walls = ArenaRays::MaskOf(ArenaRays::WALL_LAYER);
  for (int attempt = 0; attempt < maxAttempts; ++attempt) {
    Vector3 direction = Random::InsideUnitSphere();
    direction.y = 0;
    // A draw that is almost vertical has no usable heading once flattened, so the candidate
    // becomes the bot's own position.
    direction = direction.Magnitude() <= 1e-5f ? Vector3{} : direction.Normalized();
    Vector3 candidate = from + direction * Random::Range(minRadius, maxRadius);
    Vector3 above{candidate.x, candidate.y + 3, candidate.z};
    // The ray starts 3 above the spot; at height 0 it is 9 long, reaching 6 below.
    if (!ArenaRays::HitsBelow(above, 3 * (candidate.y + 3), ground)) continue;
    if (ArenaRays::Blocked(from, candidate, walls)) continue;
    point.SetPosition(candidate);
    break;
  }
  return _wanderTarget;
}

}  // namespace ow::game
