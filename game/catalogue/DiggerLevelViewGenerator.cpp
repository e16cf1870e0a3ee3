/*
 * Turns a level's grid into block objects. SpawnLevel gets the grid from the balance and each
 * filled cell's record from the block catalogue, then instantiates one shared recipe that reads
 * the current cell from `next`. It removes nothing itself, so a second call adds to the blocks
 * already under the root.
 */
#include "game/catalogue/DiggerLevelViewGenerator.h"

#include <cassert>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/catalogue/DiggerBlocksDB.h"
#include "game/catalogue/DiggerGameBalance.h"
#include "game/catalogue/LevelGrid.h"

namespace ow::game {

int DiggerLevelViewGenerator::SpawnLevel(int levelIndex) {
  assert(blocksDB && gameBalance && "the level's builder hands the generator both tables");
  DiggerBlocksDB& blocks = *blocksDB;
  DiggerGameBalance& balance = *gameBalance;
  blocks.RebuildDB();
  // Generated before the template check, so the balance's Width and Height are updated even when
  // no block gets placed.
  const LevelGrid grid = balance.GenerateLevelByIndex(levelIndex);
  if (!blockTemplate) {
    Log::Error("DiggerLevelViewGenerator: no block template; the level has no blocks");
    return 0;
  }
  GameObject* root = levelRoot ? levelRoot.Get() : &GetGameObject();
  // One recipe for every block, reading the block at hand: its build captures two
  // pointers, which std::function keeps without an allocation of its own.
  struct Next {
    BlockData data;
    Vector3 position;
  } next;
  Template recipe{"Block", [this, &next](GameObject& block) {
                    block.GetTransform().SetLocalPosition(next.position);
                    blockTemplate(block, next.data);
                  }};
  int count = 0;
  for (int r = 0; r < grid.height; ++r) {
    for (int c = 0; c < grid.width; ++c) {
      const int id = grid.At(r, c);
      if (id <= 0) continue;
      // `next` must be complete before Instantiate, because the recipe's build reads it by
      // reference.
      next.data = blocks.Get(id);
      // Rows count downwards while y grows upwards, hence the flip: in a grid 5 high, row 0 lands
      // at 4 x blockSize and row 4 at 0.
      next.position = {blockSize * static_cast<float>(c), blockSize * static_cast<float>(grid.height - 1 - r), 0};
      recipe.name = std::to_string(r) + "_" + std::to_string(c);
      Instantiate(recipe, &root->GetTransform());
      ++count;
    }
  }
  return count;
}

}  // namespace ow::game
