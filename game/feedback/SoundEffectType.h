#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ow::game {

// Every sound the game can ask for. The values are stored in data files by name.
enum class SoundEffectType : std::int32_t {
  none = -1,
  button_click = 0,
  screen_show = 1,
  dialog_show = 2,
  dialog_reward = 3,
  final_bubbles = 4,
  error = 5,
  pickaxe_kill = 6,
  single_bubble = 7,
  button_click_back = 8,
  pickaxe_merge = 9,
  coin_found = 10,
  skin_button_click = 11,
  level_completed = 12,
  character_upgrade = 13,
  star_appear = 14,
  block_destroy = 15,
  pickaxe_hit = 16,
  count = 17,  // the number of playable types
};

inline constexpr int SOUND_EFFECT_TYPE_COUNT = static_cast<int>(SoundEffectType::count);

// "button_click" for button_click, and so on; empty for values outside the enumeration.
std::string_view SoundEffectTypeName(SoundEffectType type);
// The type with this name; "count" is not a name a sound can have.
std::optional<SoundEffectType> ParseSoundEffectType(std::string_view name);

}  // namespace ow::game
