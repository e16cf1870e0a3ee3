#pragma once

#include <memory>

#include "game/digging/PickaxeData.h"

namespace ow {
class Texture;
}

namespace ow::game {

// A flat picture of a pickaxe's model for the interface (buttons, dialogs): the model's
// front faces filled in their vertex colours and lit from the upper left, turned a
// little so the head shows its depth, on transparent, with the top tiers' glow behind.
class PickaxeIconArt {
 public:
  static constexpr int SIZE = 160;
  static std::shared_ptr<Texture> Make(const PickaxeData& pickaxe, int size = SIZE);
};

}  // namespace ow::game
