/*
 * Builds an orb grid in the x-y plane and registers each orb under its cell. The grid settings go
 * to `toysController` first, because they size and clear its cells, and RegisterOrb ignores a cell
 * outside them.
 */
#include "game/arena/OrbsSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/arena/ToysController.h"

namespace ow::game {

void OrbsSpawner::Spawn() {
  if (!toysController) return;
  toysController->SetGridSettings(GetTransform().Position(), gridSizeX, gridSizeY, blockSize);
  float sx = static_cast<float>(gridSizeX);
  float sy = static_cast<float>(gridSizeY);
  for (int y = 0; y < gridSizeY; ++y) {
    for (int x = 0; x < gridSizeX; ++x) {
      const OrbTemplate& make =
          orbsList.empty() ? orbTemplate
                           : orbsList[static_cast<size_t>(Random::Range(0, static_cast<int>(orbsList.size())))];
      if (!make) continue;
      GameObject* orb = make(GetTransform());
      if (!orb) continue;
      // These are cell centres: four cells of 0.25 sit at -0.375, -0.125, 0.125 and 0.375, the
      // same offsets the controller uses.
      orb->GetTransform().SetLocalPosition({blockSize / 2 - blockSize * sx / 2 + blockSize * static_cast<float>(x),
                                            blockSize / 2 - blockSize * sy / 2 + blockSize * static_cast<float>(y), 0});
      toysController->RegisterOrb(&orb->GetTransform(), x, y);
    }
  }
}

}  // namespace ow::game
