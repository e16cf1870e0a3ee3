/*
 * Gives each ad placement its text name from a table ordered by enumerator value:
 * win_reward_multiplier, value 4, is the fifth row. A new placement needs its row at the matching
 * position and a larger table size.
 */
#include "game/services/AdPlacement.h"

#include "engine/core/EnumTable.h"

namespace ow::game {

namespace {
constexpr EnumTable<AdPlacement, 16> NAMES({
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
});
}  // namespace

std::string ToString(AdPlacement placement) {
  const std::string_view name = NAMES.Name(placement);
  if (name.empty()) return std::to_string(static_cast<std::int32_t>(placement));
  return std::string(name);
}

}  // namespace ow::game
