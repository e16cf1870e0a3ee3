#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/catalogue/BlockData.h"

namespace ow {
class GameObject;
}  // namespace ow

namespace ow::game {

class DiggerBlocksDB;
class DiggerGameBalance;

// Lays a level out: one block object per non-empty cell of the level's grid, under
// `levelRoot`, named "<row>_<column>", the last line of the file on y = 0 and the first
// on top.
class DiggerLevelViewGenerator : public Component {
 public:
  // Fills a fresh block object (already placed, named and under the level root) for its
  // record: the block's own components, and its data set on them. Runs inside the
  // object's build, so Awake comes after it.
  using BlockTemplate = std::function<void(GameObject& block, const BlockData& data)>;

  DiggerBlocksDB* blocksDB = nullptr;        // handed over by the level's builder
  DiggerGameBalance* gameBalance = nullptr;  // handed over by the level's builder
  Ref<GameObject> levelRoot;                 // empty: this object
  BlockTemplate blockTemplate;
  float blockSize = 1;  // distance between neighbouring cell centres, in levelRoot's units

  // Rebuilds the block catalogue, then places the blocks of the 0-based `levelIndex`
  // (cycled by the balance). Returns how many were placed; 0 without a template (one
  // error line).
  int SpawnLevel(int levelIndex);
};

}  // namespace ow::game
