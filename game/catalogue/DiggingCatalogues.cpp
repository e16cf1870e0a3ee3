#include "game/catalogue/DiggingCatalogues.h"

#include "game/catalogue/DiggerBlocksDB.h"
#include "game/catalogue/DiggerGameBalance.h"
#include "game/catalogue/LevelPainter.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/catalogue/SkinsCollection.h"
#include "game/core/assets/DataAssets.h"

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
