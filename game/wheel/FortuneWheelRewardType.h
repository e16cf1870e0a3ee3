#pragma once

#include <cstdint>

namespace ow::game {

// What a wheel sector shows. Every kind pays its value in coins.
enum class FortuneWheelRewardType : std::int32_t {
  Coins = 0,
  Skin = 1,
  Color = 2,
};

}  // namespace ow::game
