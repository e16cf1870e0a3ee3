/*
 * Remembers the last applied id to skip repeats. Without a collection nothing is recorded, so the
 * same id can still be applied later.
 */
#include "game/skins/UnitSkinBehaviour.h"

#include "game/catalogue/SkinsCollection.h"

namespace ow::game {

void UnitSkinBehaviour::ApplySkinById(int id) {
  if (id == _currentSkinId || !skinsCollection) return;
  skinsCollection->ApplySkinById(id);
  _currentSkinId = id;
}

void UnitSkinBehaviour::ApplySkinByData(const UnitSkinData* skinData) {
  if (!skinData || skinData->id == _currentSkinId || !skinsCollection) return;
  skinsCollection->ApplySkinByData(skinData);
  _currentSkinId = skinData->id;
}

}  // namespace ow::game
