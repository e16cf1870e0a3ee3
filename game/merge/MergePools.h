#pragma once

#include "game/merge/WeaponsPool.h"

namespace ow::game {

// The lobby's two pools as one data asset: pickaxe objects and gift box objects.
class MergePools {
 public:
  WeaponsPool weapons{"WeaponsPool"};
  WeaponsPool giftBoxes{"GiftBoxesPool"};
};

}  // namespace ow::game
