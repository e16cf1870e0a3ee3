#pragma once

#include <cstdint>
#include <string>

namespace ow::game {

// Why an advertisement is shown. The identifiers are the texts analytics receives, so
// they stay lower case with underscores.
enum class AdPlacement : std::int32_t {
  win = 0,
  fail = 1,
  offline_coins_x2 = 2,
  revive = 3,
  win_reward_multiplier = 4,
  shop_skin_unlock = 5,
  shop_color_unlock = 6,
  skin_progress_unlock = 7,
  boosters_time_upgrade = 8,
  unit_size_upgrade = 9,
  offline_coins_upgrade = 10,
  fortune_wheel_spin = 11,
  nine_chests_minigame = 12,
  extra_flasks_button = 13,
  undo_button = 14,
  none = 15,
};

// The enumerator's identifier ("revive"); a value outside the enumeration gives its number.
std::string ToString(AdPlacement placement);

}  // namespace ow::game
