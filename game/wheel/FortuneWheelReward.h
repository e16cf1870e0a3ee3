#pragma once

#include "game/wheel/FortuneWheelRewardType.h"

namespace ow::game {

// One sector of the fortune wheel: the id the scripted order names and the coins it pays.
struct FortuneWheelReward {
  int rewardId = 0;
  FortuneWheelRewardType rewardType = FortuneWheelRewardType::Coins;
  int value = 0;
};

}  // namespace ow::game
