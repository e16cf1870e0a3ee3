/*
 * Fills six catalogue objects in place inside DataAssets, so code that later fetches one through
 * DataAssets::Get reads what was loaded here; CracksCollection is not among them, and OreBox
 * prepares it on demand.
 */
#include "game/digging/DiggingCatalogues.h"

#include "game/core/assets/DataAssets.h"
#include "game/digging/DiggerBlocksDB.h"
#include "game/digging/DiggerGameBalance.h"
#include "game/digging/LevelPainter.h"
#include "game/digging/PickaxesDB.h"
#include "game/digging/PlayerSkillsData.h"
#include "game/digging/SkinsCollection.h"

namespace ow::game {

void DiggingCatalogues::LoadAll() {
  DataAssets::Get<PickaxesDB>().Load();
  DataAssets::Get<DiggerBlocksDB>().Load();
  DataAssets::Get<PlayerSkillsData>().Load();
  DataAssets::Get<DiggerGameBalance>().Load();
  DataAssets::Get<SkinsCollection>().Load();
  DataAssets::Get<LevelPainter>().Load();
}

}  // namespace ow::game
