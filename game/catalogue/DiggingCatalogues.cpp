/*
 * Fetches six catalogues from the context and calls Load on each in turn. The block, balance and
 * theme catalogues read their own data files and use nothing of one another while loading.
 */
#include "game/catalogue/DiggingCatalogues.h"

#include "game/catalogue/DiggerBlocksDB.h"
#include "game/catalogue/DiggerGameBalance.h"
#include "game/catalogue/LevelPainter.h"
#include "game/catalogue/PickaxesDB.h"
#include "game/catalogue/PlayerSkillsData.h"
#include "game/catalogue/SkinsCollection.h"
#include "game/context/GameContext.h"

namespace ow::game {

void DiggingCatalogues::LoadAll(GameContext& context) {
  context.Get<PickaxesDB>().Load();
  context.Get<DiggerBlocksDB>().Load();
  context.Get<PlayerSkillsData>().Load();
  context.Get<DiggerGameBalance>().Load();
  context.Get<SkinsCollection>().Load();
  context.Get<LevelPainter>().Load();
}

}  // namespace ow::game
