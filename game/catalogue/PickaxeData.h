#pragma once

#include <string>

#include "engine/core/Math.h"

namespace ow::game {

// One pickaxe tier. The id is also the merge level: two pickaxes of id k merge into k + 1.
struct PickaxeData {
  int id = 0;
  int hp = 0;              // durability at the start of a level
  int dmg = 0;             // damage one hit deals to a block
  int discoverReward = 0;  // coins paid the first time the pickaxe is shown
  std::string name;
  Color color = Color::White();  // head colour the procedural model is drawn with
};

}  // namespace ow::game
