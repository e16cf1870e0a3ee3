#pragma once

#include <string>

#include "engine/core/Math.h"

namespace ow::game {

// One kind of ore block. Level files name blocks by letter: "a" is id 1, "z" is id 26.
struct BlockData {
  int id = 0;
  int hp = 0;
  int dmg = 0;     // damage dealt back to a pickaxe that hits the block
  int reward = 0;  // coins paid when the block is destroyed
  std::string name;
  Color color = Color::White();  // base colour the block is drawn with
};

}  // namespace ow::game
