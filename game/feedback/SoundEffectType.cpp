/*
 * Maps sound types to the names used in data files and back. The table is indexed by the enum
 * value, so its order must follow the enum.
 */
#include "game/feedback/SoundEffectType.h"

#include <array>

namespace ow::game {
namespace {
constexpr std::array<std::string_view, SOUND_EFFECT_TYPE_COUNT> NAMES = {
    "button_click",    "screen_show",       "dialog_show",       "dialog_reward", "final_bubbles", "error",
    "pickaxe_kill",    "single_bubble",     "button_click_back", "pickaxe_merge", "coin_found",    "skin_button_click",
    "level_completed", "character_upgrade", "star_appear",       "block_destroy", "pickaxe_hit"};
}  // namespace

std::string_view SoundEffectTypeName(SoundEffectType type) {
  if (type == SoundEffectType::none) return "none";
  auto i = static_cast<int>(type);
  // The value count, 17, fails the range check and gives an empty name.
  return i >= 0 && i < SOUND_EFFECT_TYPE_COUNT ? NAMES[static_cast<size_t>(i)] : std::string_view();
}

std::optional<SoundEffectType> ParseSoundEffectType(std::string_view name) {
  // Its value is -1, so it has no place in the table.
  if (name == "none") return SoundEffectType::none;
  for (size_t i = 0; i < NAMES.size(); ++i)
    if (NAMES[i] == name) return static_cast<SoundEffectType>(i);
  return std::nullopt;
}

}  // namespace ow::game
