/*
 * Places orbs in the x-z plane wherever a downward ray finds ground. Spawn walks the whole grid,
 * with a template from the list or the single one when the list is empty; SpawnAtPosition answers
 * the event with one orb from `orbTemplate`. The subscription lasts while the component is
 * enabled.
 */
#include "game/arena/GridSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/arena/ArenaRays.h"

namespace ow::game {

void GridSpawner::OnEnable() {
  if (spawnInPositionEvent) spawnInPositionEvent->Subscribe(this);
}

void GridSpawner::OnDisable() {
  if (spawnInPositionEvent) spawnInPositionEvent->Unsubscribe(this);
}

void GridSpawner::Spawn() {
  std::uint32_t mask = ArenaRays::MaskOf(spawnLayer);
  Vector3 at = GetTransform().Position();
  for (int y = 0; y < gridSizeY; ++y) {
    for (int x = 0; x < gridSizeX; ++x) {
      // Offsets start at minus half the width: four cells of size 1 give -2, -1, 0 and 1.
      float f = blockSize * static_cast<float>(x) - blockSize * static_cast<float>(gridSizeX) * 0.5f;
      float d = blockSize * static_cast<float>(y) - blockSize * static_cast<float>(gridSizeY) * 0.5f;
      if (!ArenaRays::HitsBelow({at.x + f, at.y + RAYCAST_HEIGHT, at.z + d}, 2 * RAYCAST_HEIGHT, mask)) continue;
      const OrbsSpawner::OrbTemplate& make =
          orbsList.empty() ? orbTemplate
                           : orbsList[static_cast<size_t>(Random::Range(0, static_cast<int>(orbsList.size())))];
      if (!make) continue;
      // The ray used world offsets and this is a local position, so the two agree while the
      // spawner is neither turned nor scaled.
      if (GameObject* orb = make(GetTransform())) orb->GetTransform().SetLocalPosition({f, 0, d});
    }
  }
}

void GridSpawner::SpawnAtPosition(Vector3 position) {
  if (!orbTemplate) return;
  if (!ArenaRays::HitsBelow({position.x, position.y + RAYCAST_HEIGHT, position.z}, 10000,
                            ArenaRays::MaskOf(spawnLayer)))
    return;
  GameObject* orb = orbTemplate(GetTransform());
  if (!orb) return;
  Transform& t = orb->GetTransform();
  t.SetPosition(position);
  Vector3 local = t.LocalPosition();
  // The world position was set first to obtain the local x and z; only the local height is
  // replaced.
  t.SetLocalPosition({local.x, 0, local.z});
  // The orb grows in from nothing, as an appearing toy does.
  Vector3 scale = t.LocalScale();
  t.SetLocalScale(Vector3::Zero());
  Tween::Scale(t, scale, 0.5f).SetEase(Ease::OutBack).SetTarget(orb);
}

}  // namespace ow::game
