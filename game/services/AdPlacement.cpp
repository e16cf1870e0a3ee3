/*
 * Looks up a placement's analytics text in a table indexed by the enumerator's number.
 */
#include "game/services/AdPlacement.h"

#include <array>
#include <string_view>

namespace ow::game {

namespace {
// The position is the key, so the order must follow the numbers in AdPlacement; a new placement
// needs its text at the same index.
constexpr std::array<std::string_view, 16> NAMES = {
    "win",
    "fail",
    "offline_coins_x2",
    "revive",
    "win_reward_multiplier",
    "shop_skin_unlock",
    "shop_color_unlock",
    "skin_progress_unlock",
    "boosters_time_upgrade",
    "unit_size_upgrade",
    "offline_coins_upgrade",
    "fortune_wheel_spin",
    "nine_chests_minigame",
    "extra_flasks_button",
    "undo_button",
    "none",
};
}  // namespace

std::string ToString(AdPlacement placement) {
  auto index = static_cast<std::int32_t>(placement);
  // Index 3 gives "revive"; 16 or -1 lies outside the table and gives "16" or "-1".
  if (index < 0 || index >= static_cast<std::int32_t>(NAMES.size())) return std::to_string(index);
  return std::string(NAMES[static_cast<size_t>(index)]);
}

}  // namespace ow::game
